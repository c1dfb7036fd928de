#pragma once
// Test helpers for the text tables: given tables in place of dns::af and dns::lf for one
// test, and the debug lines written meanwhile.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/dns.h"
#include "platform/log.h"

// Collects the debug lines written while it lives.
class DebugLines {
 public:
  DebugLines() {
    sc::set_debug_log_sink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~DebugLines() { sc::set_debug_log_sink({}); }
  DebugLines(const DebugLines&) = delete;
  DebugLines& operator=(const DebugLines&) = delete;

  std::vector<std::string> lines;
};

class TextTableTest : public testing::Test {
 protected:
  void TearDown() override {
    dns::af = saved_af_;
    dns::lf = saved_lf_;
  }

  // Loads `texts` as the table of the language in sf (and the two language names).
  void use_texts(const nlohmann::ordered_json& texts, const mydicint& sf = {}) {
    nlohmann::ordered_json lan = {{"lan0", "简体中文"}, {"lan1", "繁體中文"}};
    ASSERT_TRUE(
        dns::init(sf, [&](std::string_view name) { return name == "lan" ? &lan : &texts; }));
  }

 private:
  dns::texttable saved_af_ = dns::af, saved_lf_ = dns::lf;
};
