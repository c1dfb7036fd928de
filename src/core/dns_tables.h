#pragma once
// The game's balance numbers. Fixed at compile time; nothing writes them.
//
// Index words: realm is person.level_l 0..9 (9 ascended); stage is person.level_s, at most
// 9. Realms 0 and 1 have ten stages, the others four; the last stage of a row is where a
// failed breakthrough from the top stage leaves a person. Grade 0..7 for herbs, ore and
// artifact levels. Cost and reward lists are flat (rescode, amount) pairs: 0 money,
// 1 people, 2..9 herb grades 0..7, 10..17 ore grades 0..7. Grade lists are flat
// (grade, amount) pairs of one kind.
#include <array>
#include <cstdint>

#include "core/codes.h"
#include "core/jagged.h"
#include "platform/geometry.h"

namespace dns {

template <typename T, std::size_t N>
using table = std::array<T, N>;
using int2 = std::array<int, 2>;

// --- timing, display and limits ----------------------------------------------------------
inline constexpr table<int, 4> savetime = {36, 180, 360, 720};  // by sf["savetime"]
inline constexpr table<float, 4> waittime = {0.5f, 1, 2, 4};    // by sf["gamespeed"]
inline constexpr int autoselecttime = 60;  // seconds before an event answers no by itself
inline constexpr int championtime = 360;   // ticks between recruitment tournaments
inline constexpr int fighttime = 6;        // ticks of a fight
inline constexpr int writetime = 360;      // ticks to write a manual
inline constexpr int tagnum = 25;          // trait ids 0..24
inline constexpr int effectlength = 11;    // length of every bonus vector
inline constexpr int work1lvmax = 9;       // most production lines of a work place
inline constexpr sc::Color colorw = {255, 255, 255, 255};  // a cost the sect can pay
inline constexpr sc::Color colorr = {255, 110, 110, 255};  // a cost it cannot
// Quality colour by grade 0..8.
inline constexpr table<sc::Color, 9> lvcolors = {{
    {250, 255, 209, 255},
    {227, 255, 209, 255},
    {208, 255, 221, 255},
    {208, 255, 255, 255},
    {208, 223, 255, 255},
    {223, 208, 255, 255},
    {255, 208, 252, 255},
    {255, 209, 208, 255},
    {255, 209, 208, 255},
}};

// --- portrait parts: highest part index, [0] face type 3, [1] face type 4 -----------------
inline constexpr table<int, 2> c_bodyn = {9, 3};
inline constexpr table<int, 2> c_bhairn = {7, 5};
inline constexpr table<int, 2> c_fhairn = {7, 11};
inline constexpr table<int, 2> c_brown = {8, 7};
inline constexpr table<int, 2> c_clothn = {2, 8};
inline constexpr table<int, 2> c_eyen = {13, 13};
inline constexpr table<int, 2> c_moun = {12, 14};

// --- cultivation and lifespan, by realm and stage ----------------------------------------
inline constexpr jagged<int, 10, 64> baseatk = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
    {20, 22, 24, 26, 28, 30, 32, 34, 36, 38},
    {160, 180, 200, 220},
    {1600, 1800, 2000, 2200},
    {8000, 10000, 12000, 14000},
    {50000, 60000, 70000, 80000},
    {300000, 340000, 380000, 420000},
    {1000000, 1100000, 1200000, 1300000},
    {5000000, 6000000, 7000000, 8000000},
    {5000000, 6000000, 7000000, 8000000},
};
// Lifespan in years.
inline constexpr jagged<int, 10, 64> age = {
    {100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
    {150, 155, 160, 165, 170, 175, 180, 185, 190, 190},
    {250, 280, 300, 300},
    {400, 450, 500, 500},
    {700, 800, 900, 900},
    {1500, 1700, 1900, 1900},
    {2500, 3000, 3500, 3500},
    {5000, 6000, 7000, 7000},
    {10000, 12000, 14000, 14000},
    {10000, 12000, 14000, 14000},
};
// Base breakthrough chance in percent.
inline constexpr jagged<int, 10, 64> lvup = {
    {100, 95, 90, 85, 80, 75, 70, 65, 60, 65},
    {60, 58, 56, 54, 52, 50, 48, 46, 44, 50},
    {40, 35, 30, 35},
    {30, 25, 20, 25},
    {20, 16, 12, 17},
    {15, 13, 11, 16},
    {10, 9, 8, 13},
    {9, 8, 7, 12},
    {8, 7, 6, 11},
    {8, 7, 6, 11},
};
// Experience needed before a breakthrough attempt, by realm.
inline constexpr table<int, 10> exp = {100,  218,   810,   1260,   2520,
                                       6480, 10040, 43200, 144000, 144000};
// Base death chance in percent of a failed breakthrough, by realm.
inline constexpr table<int, 10> danger = {0, 1, 2, 3, 4, 5, 10, 20, 30, 0};
inline constexpr int fueffect = -1;  // death-chance points per talisman held
inline constexpr int danbuff = 5;    // breakthrough points per breakthrough elixir taken
inline constexpr int parbuff = 5;    // breakthrough points while the partner lives
// By root quality 0..7 (0 best): experience speed and strength-cap percent.
inline constexpr table<int, 8> lg_exp = {180, 150, 130, 100, 90, 80, 70, 60};
inline constexpr table<int, 8> lg_atkmax = {180, 150, 130, 100, 100, 100, 100, 100};
// Soul points an artifact of a level gathers before its spirit wakes (0: never).
inline constexpr table<int, 8> soul = {0, 0, 0, 0, 0, 0, 120000, 36000};
// Soul points per tick of the artifact worn as the weapon, by the wearer's realm.
inline constexpr table<int, 10> lv_soul = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// --- founding a sect ----------------------------------------------------------------------
inline constexpr table<int, 8> lg_gd = {-20, -15, -10, -7, -3, -1, 0, 0};  // by root quality
// The traits offered, and their merit costs.
inline constexpr table<Trait, 10> tag_start = {
    Trait::Beautiful,      Trait::Robust,     Trait::Perceptive,     Trait::Diligent,
    Trait::Lucky,          Trait::Blessed,    Trait::InbornStrength, Trait::Prodigy,
    Trait::AlchemyProdigy, Trait::Kindhearted};
inline constexpr table<int, 10> tag_gd = {-3, -2, -1, -1, -30, -20, -10, -10, -10, -3};

// --- members, upkeep and work skill, by realm (entry 9 per ascended member) ----------------
inline constexpr table<int, 11> book = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9};        // manuals
inline constexpr table<int, 11> apprentice = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9};  // living
inline constexpr table<int, 11> peoples = {100,   1000,  2000,   4000,   8000,  16000,
                                           32000, 64000, 128000, 300000, 300000};
// Upkeep money per tick of a member without a post.
inline constexpr table<float, 10> lv_money = {0.1f,  1,      10,      100,      1000,
                                              10000, 100000, 1000000, 10000000, 10000000};
// Work bonus percent for building kind n of a person with the element that kind favours.
inline constexpr float lg_work2 = 30;
inline constexpr float lg_work3 = 30;
inline constexpr float lg_work4 = 30;
inline constexpr float lg_work5 = 30;
inline constexpr float lg_work6 = 30;

// --- work places and production -----------------------------------------------------------
inline constexpr int houselvup = 10;  // outer disciples per building level
inline constexpr float work2_money = 0.02f;
inline constexpr float work2_people = 0.02f;
inline constexpr float work3_grass = 0.02f;
inline constexpr float work4_rock = 0.02f;
inline constexpr float work5_drug = 0.01f;
inline constexpr float work5_grass = 0.04f;
inline constexpr float work6_money = 0.16f;
inline constexpr float work6_rock = 0.04f;
// Base market prices of herb and ore grades.
inline constexpr table<int, 8> saleg = {4, 40, 400, 4000, 40000, 400000, 4000000, 40000000};
inline constexpr table<int, 8> saler = saleg;
// Sale price of an artifact by level (half when damaged).
inline constexpr table<std::int64_t, 8> equipsale = {100,     1000,     10000,     100000,
                                                     1000000, 10000000, 100000000, 1000000000};

// By work place 0..6, then product: expedition ticks (2), gathered and mined amounts per tick
// per unit of line speed (3, 4), brewing ticks (5), forging ticks (6).
inline constexpr jagged<float, 7, 64> worktime = {
    {},
    {},
    {30, 180, 600, 1800, 3600, 7200, 14400, 36000},
    {0.1f, 0.05f, 0.02f, 0.001f, 0.0006f, 0.0003f, 0.0001f, 0.00004f},
    {0.1f, 0.05f, 0.02f, 0.001f, 0.0006f, 0.0003f, 0.0001f, 0.00004f},
    {3, 10, 30, 60, 300, 600, 900, 1200, 2400, 3600, 7200},
    {60, 300, 1200, 2400, 4500, 9000, 18000, 36000},
};
// Lowest leader realm per product; a row's length is the number of products of a line.
inline constexpr jagged<int, 7, 64> worklock = {
    {},
    {},
    {0, 1, 2, 3, 4, 5, 6, 7},
    {0, 1, 2, 3, 4, 5, 6, 7},
    {0, 1, 2, 3, 4, 5, 6, 7},
    {0, 1, 1, 2, 2, 3, 4, 5, 6, 7, 7},
    {0, 1, 2, 3, 4, 5, 6, 7},
};
// Strength an expedition line needs per target.
inline constexpr table<int, 8> work2atk = {20, 160, 1600, 8000, 50000, 300000, 1000000, 5000000};
// Reward of a finished expedition per target, rescode pairs.
inline constexpr jagged<int, 8, 128> work2reward = {
    {0, 100, 2, 5, 10, 5},
    {0, 500, 2, 15, 10, 15, 3, 3, 11, 3},
    {0, 1000, 2, 35, 10, 35, 3, 10, 11, 10, 4, 3, 12, 3},
    {0, 2500, 3, 35, 11, 35, 4, 10, 12, 10, 5, 3, 13, 3},
    {0, 4000, 4, 35, 12, 35, 5, 10, 13, 10, 6, 3, 14, 3},
    {0, 16000, 5, 35, 13, 35, 6, 10, 14, 10, 7, 3, 15, 3},
    {0, 64000, 6, 35, 14, 35, 7, 5, 15, 5, 8, 1, 16, 1},
    {0, 300000, 7, 35, 15, 35, 8, 5, 16, 5, 9, 1, 17, 1},
};
// Cost of erecting building 0..7 as a (buildcode, amount) pair.
inline constexpr table<int2, 8> workunlock = {{
    {8, 100},
    {8, 1000},
    {8, 1000},
    {8, 1000},
    {8, 1000},
    {8, 1000},
    {8, 1000},
    {8, 100},
}};

// --- workshop: elixirs 0..10 and artifact levels 0..7 ---------------------------------------
// Herb grade list per elixir.
inline constexpr jagged<int, 11, 64> dancost = {
    {0, 3},
    {0, 50},
    {0, 150, 1, 3},
    {0, 300, 1, 90, 2, 3},
    {0, 900, 2, 90, 3, 3},
    {0, 3600, 3, 90, 4, 9},
    {0, 9000, 4, 90, 5, 3},
    {0, 27000, 5, 90, 6, 3},
    {0, 90000, 5, 300, 6, 30},
    {0, 270000, 6, 270, 7, 9},
    {0, 270000, 6, 270, 7, 9},
};
// Herb (grade, amount) paid once to unlock an elixir's recipe.
inline constexpr table<int2, 11> danunlock = {{
    {0, 1},
    {0, 1},
    {1, 1},
    {2, 1},
    {3, 1},
    {4, 1},
    {5, 1},
    {6, 1},
    {6, 100},
    {7, 1},
    {7, 1},
}};
// Ore grade list per artifact level.
inline constexpr jagged<int, 8, 64> equipcost = {
    {0, 180},
    {0, 720, 1, 18},
    {0, 2100, 1, 180, 2, 18},
    {0, 12600, 2, 180, 3, 18},
    {0, 63000, 3, 180, 4, 18},
    {0, 360000, 4, 180, 5, 18},
    {0, 1800000, 5, 180, 6, 18},
    {0, 7200000, 6, 180, 7, 9},
};
// Ore (grade, amount) paid once to unlock forging of a level.
inline constexpr table<int2, 8> equipunlock = {{
    {0, 1},
    {1, 1},
    {2, 1},
    {3, 1},
    {4, 1},
    {5, 1},
    {6, 1},
    {7, 1},
}};
// Ore (grade, amount) to repair a damaged artifact of a level.
inline constexpr table<int2, 8> repaircost = {{
    {0, 360},
    {1, 36},
    {2, 36},
    {3, 36},
    {4, 36},
    {5, 36},
    {6, 36},
    {7, 18},
}};
// Unread: forging times come from worktime row 6.
inline constexpr table<int, 8> equiptime = {60, 300, 1200, 2400, 4500, 9000, 18000, 36000};

// --- fights and protection ----------------------------------------------------------------
// Strength of a fight target (fights and raids use a quarter of it).
inline constexpr table<int, 8> fightatk = {20, 160, 1600, 8000, 50000, 300000, 1000000, 5000000};
// Reward of beating a target, rescode pairs.
inline constexpr jagged<int, 8, 128> fightreward = {
    {0, 100, 1, 10, 2, 100, 10, 100},
    {0, 500, 1, 30, 2, 400, 10, 400, 3, 30, 11, 30},
    {0, 1000, 1, 90, 2, 1000, 10, 1000, 3, 100, 11, 100, 4, 30, 12, 30},
    {0, 2500, 1, 200, 3, 350, 11, 350, 4, 100, 12, 100, 5, 30, 13, 30},
    {0, 4000, 1, 300, 4, 350, 12, 350, 5, 100, 13, 100, 6, 30, 14, 30},
    {0, 16000, 1, 400, 5, 350, 13, 350, 6, 100, 14, 100, 7, 30, 15, 30},
    {0, 64000, 1, 500, 6, 350, 14, 350, 7, 100, 15, 100, 8, 30, 16, 30},
    {0, 300000, 1, 1000, 7, 350, 15, 350, 8, 100, 16, 100, 9, 30, 17, 30},
};
// Rescode pair paid to raise protection from level n.
inline constexpr table<int2, 16> protcost = {{
    {10, 100},
    {10, 1000},
    {11, 100},
    {11, 1000},
    {12, 100},
    {12, 1000},
    {13, 100},
    {13, 1000},
    {14, 100},
    {14, 1000},
    {15, 100},
    {15, 1000},
    {16, 50},
    {16, 500},
    {17, 20},
    {17, 200},
}};
// Defence of protection level 0..16.
inline constexpr table<int, 17> protdef = {0,      10,     30,      80,      200,    800,
                                           2000,   4000,   10000,   25000,   70000,  150000,
                                           400000, 500000, 1200000, 2500000, 7000000};

// --- item generation, by effect kind -----------------------------------------------------
// Entries 11 and 12 are never indexed.
inline constexpr table<float, 13> equipeffectbase = {3, 0, 3, 5, 3, 3, 3, 3, 0.5f, -0.05f, 3, 2, 2};
inline constexpr float equipeffectbasem = 3;
inline constexpr table<float, 11> bookeffectbase = {3, 0, 3, 5, 3, 3, 3, 3, 0, 0, 3};
inline constexpr float bookeffectbasem = 2;
inline constexpr table<float, 11> legacyeffectbase = {100, 0,   100, 0,   100, 100,
                                                      100, 100, 30,  -10, 100};
// Effect rolls of a new artifact by slot and level 0..7: element 0 is the number of rolls,
// the rest the effect kinds a roll picks from.
inline constexpr table<jagged<int, 8, 64>, kSlotCount> equipeffectrange = {{
    {
        {1, 0, 4, 5, 6, 7},
        {1, 0, 4, 5, 6, 7},
        {2, 0, 4, 5, 6, 7},
        {2, 0, 4, 5, 6, 7},
        {3, 0, 4, 5, 6, 7},
        {3, 0, 4, 5, 6, 7},
        {4, 0, 4, 5, 6, 7, 8},
        {4, 0, 4, 5, 6, 7, 8, 9},
    },
    {
        {1, 0, 4, 5, 6, 7},
        {1, 0, 4, 5, 6, 7},
        {2, 0, 4, 5, 6, 7},
        {2, 0, 4, 5, 6, 7},
        {3, 0, 4, 5, 6, 7},
        {3, 0, 4, 5, 6, 7},
        {4, 0, 4, 5, 6, 7, 8},
        {4, 0, 4, 5, 6, 7, 8, 9},
    },
    {
        {1, 0, 10},
        {1, 0, 10},
        {2, 0, 4, 5, 10},
        {2, 0, 4, 5, 10},
        {2, 0, 4, 5, 10},
        {3, 0, 4, 5, 10},
        {4, 0, 4, 5, 10},
        {4, 0, 4, 5, 10},
    },
    {
        {1, 0, 6, 7},
        {1, 0, 6, 7},
        {2, 0, 6, 7},
        {2, 0, 6, 7},
        {3, 0, 6, 7, 8},
        {3, 0, 6, 7, 8},
        {4, 0, 6, 7, 8, 9},
        {4, 0, 6, 7, 8, 9},
    },
    {
        {1, 0, 2, 3},
        {1, 0, 2, 3},
        {2, 0, 2, 3},
        {2, 0, 2, 3},
        {3, 0, 2, 3},
        {3, 0, 2, 3},
        {4, 0, 2, 3, 8},
        {4, 0, 2, 3, 8, 9},
    },
}};

// --- merit ----------------------------------------------------------------------------------
// Effect per merit-upgrade level sf["gd{j}"]: 0..10 feed the sect-wide bonus vector, 11 the
// market sale prices (percent per level). Zero entries are never offered.
inline constexpr table<float, 12> gongdeeffect = {5, 0, 3, 0, 4, 4, 4, 4, 1, -0.25f, 4, 6};

// --- game-server shop -----------------------------------------------------------------------
inline constexpr table<int, 5> shop = {3, 3, 10, 10, 10};  // premium price of items 0..4
// Amount per grade in the herb pack and in the ore pack.
inline constexpr table<std::int64_t, 8> shopma = {10000000, 1000, 1000, 1000, 1000, 500, 100, 30};
inline constexpr std::int64_t shopmoney = 1000000000;  // money in the money pack

}  // namespace dns
