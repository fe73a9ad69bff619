// A rectangle of values, stored row after row.
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Scene/Math.h"

template <class T>
class Grid {
public:
    Grid() = default;
    explicit Grid(Vec2i size) : m_Size(size), m_Cells(static_cast<size_t>(size.x * size.y)) {}
    Grid(Vec2i size, std::vector<T> cells) : m_Size(size), m_Cells(std::move(cells)) {}

    Vec2i Size() const { return m_Size; }
    bool Contains(Vec2i index) const {
        return index.x >= 0 && index.x < m_Size.x && index.y >= 0 && index.y < m_Size.y;
    }
    int FlatIndex(Vec2i index) const { return index.x + index.y * m_Size.x; }

    // Each throws std::out_of_range outside the grid: a column beyond the width is not taken for the next row.
    T& operator[](int i) { return m_Cells.at(static_cast<size_t>(i)); }
    const T& operator[](int i) const { return m_Cells.at(static_cast<size_t>(i)); }
    T& operator[](Vec2i index) { return (*this)[Checked(index)]; }
    const T& operator[](Vec2i index) const { return (*this)[Checked(index)]; }
    // By column and row.
    T& operator()(int x, int y) { return (*this)[Vec2i(x, y)]; }
    const T& operator()(int x, int y) const { return (*this)[Vec2i(x, y)]; }

    auto begin() const { return m_Cells.begin(); }
    auto end() const { return m_Cells.end(); }

private:
    int Checked(Vec2i index) const {
        if (!Contains(index)) throw std::out_of_range("A cell outside the grid");
        return FlatIndex(index);
    }

    Vec2i m_Size{0};
    std::vector<T> m_Cells;
};
