// The gallery's coins, and the counter that shows them.
#pragma once

#include "Engine/Canvas/UIRect.h"
#include "Game/Core/SingletonComponent.h"
#include "Game/UI/NumberCounter.h"

class Wallet : public SingletonComponent<Wallet> {
public:
    static int Coins() { return Instance()->m_Counter->Value(); }
    // A negative amount pays.
    static void Add(int amount) { Instance()->m_Counter->SetValue(Coins() + amount); }

    Ref<Velmora::UI::NumberCounter> m_Counter;
    // Where flying coins land.
    Ref<UIRect> m_Icon;
};
