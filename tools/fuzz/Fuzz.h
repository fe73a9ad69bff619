// What the fuzz targets share. Each defines Try; any exception that leaves it is a finding.
#pragma once

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "Engine/Runtime.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/TemporaryFolder.h"
#include "Scenes/JsonValue.h"

void Try(std::string_view input);

inline void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

// A content file is either read or refused, and a refusal names the file.
inline void TryContent(std::string_view input, const std::function<void(const JsonValue&)>& read) {
    try {
        read(JsonValue::Parse(input, "fuzzed.json"));
    } catch (const ContentError& refusal) {
        Require(std::string_view(refusal.what()).starts_with("fuzzed.json"), "a refusal names its file");
    }
}

// Starts twice on a data folder whose `file` holds the input. `loadAndSave` gives what it has loaded.
inline void TryStored(std::string_view input, const char* file, auto loadAndSave) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / file;
    std::ofstream(path, std::ios::binary) << input;
    const auto start = [&] {
        Runtime runtime({.dataFolder = folder.Path()});
        return loadAndSave();
    };

    LogCapture log;
    const auto first = start();
    const size_t complaints = log.notes.size();
    Require(complaints <= 1, "damage is logged in one line");
    Require(complaints == 0 || ReadWholeFile(path.string() + ".damaged") == input, "a damaged file is kept");
    Require(start() == first, "what was loaded and saved comes back");
    Require(log.notes.size() == complaints && log.errors.empty(), "what the game has saved is sound");
}

// NOLINTNEXTLINE(misc-definitions-in-headers): each target is one source file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Try({reinterpret_cast<const char*>(data), size});
    return 0;
}
