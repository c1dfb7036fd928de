// Methods reached by name: every name the game's code hands to a dialog as the method of
// an answer must be in the controller's table, and a call passes its argument exactly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/root.h"
#include "platform/scene_test_support.h"

namespace {

// The calls that name a method, and which of their arguments (from 0) are method names.
struct CallForm {
  std::string_view function;
  std::vector<size_t> method_args;
};

// Positions follow the parameter order: showask takes text, yes method, yes argument, no method,
// no argument, so its names are at 1 and 3.
const std::vector<CallForm> kCallForms = {
    {"showask", {1, 3}},
    {"showenter", {1}},
};

// Source text with comments blanked and string literals kept.
std::string without_comments(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '"' || text[i] == '\'') {
      char quote = text[i];
      size_t j = i + 1;
      while (j < text.size() && text[j] != quote) j += text[j] == '\\' ? 2 : 1;
      // The count may run past the end when a literal is never closed; append then stops at the
      // end of the text.
      out.append(text, i, j + 1 - i);
      i = j;
    } else if (text.compare(i, 2, "//") == 0) {
      while (i < text.size() && text[i] != '\n') ++i;
      // The newline that ended the comment is put back, so the code on the next line does not join
      // this one.
      out += '\n';
    } else if (text.compare(i, 2, "/*") == 0) {
      size_t end = text.find("*/", i + 2);
      // This lands on the closing slash and the loop's own step moves past it; an unclosed comment
      // ends the scan.
      i = end == std::string::npos ? text.size() : end + 1;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The top-level arguments of the call whose "(" is at `open`, trimmed.
std::vector<std::string> arguments(const std::string& text, size_t open) {
  // The list starts with one empty argument and each top-level comma adds another, so "()" yields
  // a single empty string.
  std::vector<std::string> args(1);
  int depth = 0;
  for (size_t i = open + 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      // A string is taken in one piece, so commas and brackets inside it neither split an argument
      // nor change the depth: "a,b" stays one argument.
      size_t j = i + 1;
      while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
      args.back().append(text, i, j + 1 - i);
      i = j;
      continue;
    }
    if (c == '(' || c == '[' || c == '{') ++depth;
    if (c == ')' || c == ']' || c == '}') {
      // A closing bracket at depth 0 belongs to the call itself, so the list is complete.
      if (depth == 0) break;
      --depth;
    }
    if (c == ',' && depth == 0)
      args.emplace_back();
    else
      args.back() += c;
  }
  for (std::string& a : args) {
    // For an argument of blanks alone the search finds nothing and the erase clears the string;
    // the next line then has nothing left to trim.
    a.erase(0, a.find_first_not_of(" \t\n"));
    a.erase(a.find_last_not_of(" \t\n") + 1);
  }
  return args;
}

bool is_identifier_char(char c) {
  // The cast is needed because isalnum is undefined for negative values, which a plain char can
  // hold for bytes outside ASCII.
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

struct Found {
  std::vector<std::string> names;     // method names passed as literals
  std::vector<std::string> computed;  // method arguments that are not literals
};

// The method names the calls in `source` pass; declarations and definitions of the
// dialog functions themselves are passed over.
Found method_names(const std::string& source, const std::string& where) {
  Found found;
  const std::string text = without_comments(source);
  for (const CallForm& form : kCallForms) {
    for (size_t at = text.find(form.function); at != std::string::npos;
         at = text.find(form.function, at + 1)) {
      size_t open = at + form.function.size();
      // A match that is the tail of a longer identifier, such as myshowask, is a different
      // function.
      if (at > 0 && is_identifier_char(text[at - 1])) continue;
      if (open >= text.size() || text[open] != '(') continue;
      // Six characters cover the longer of the two endings tested, "void " with five; near the
      // start of the text there may be fewer.
      std::string before = text.substr(at >= 6 ? at - 6 : 0, at >= 6 ? 6 : at);
      if (before.ends_with("::") || before.ends_with("void ")) continue;
      std::vector<std::string> args = arguments(text, open);
      for (size_t i : form.method_args) {
        // A call may pass fewer arguments than the form lists.
        if (i >= args.size()) continue;
        const std::string& a = args[i];
        if (a.size() >= 2 && a.front() == '"' && a.back() == '"') {
          // An empty literal means the answer has no method, so it counts neither as a name nor as
          // computed.
          if (a.size() > 2) found.names.push_back(a.substr(1, a.size() - 2));
        } else {
          found.computed.push_back(where + ": " + std::string(form.function) + " argument " +
                                   std::to_string(i) + " is " + a);
        }
      }
    }
  }
  return found;
}

TEST(MethodNames, ReadOffCallsAcrossLinesAndNestedArguments) {
  const std::string code = R"(
    void Dialogs::showask(const std::string& text, const std::string& yesfunc, CallArg yeselm,
                          const std::string& nofunc, CallArg noelm) {}
    // showask(x, "commented", {}, "", {});
    r.showask(dns::af["askquit"], "quitgame", {}, "", {});
    showask(join(a, b), "eventyes",
            std::vector<int>{1, 2}, "eventno", f(g(1, 2)));
    root.screens().dialogs.showenter(text("a,b"), "startgame9", {});
    myshowask(t, "notadialog", {}, "", {});
    showask(t, method, {}, "", {});
  )";
  // Names come out grouped by call form, those of showask before those of showenter, and in source
  // order within a form. The definition, the commented call and myshowask add nothing, while the
  // bare identifier method lands in computed.
  Found found = method_names(code, "sample");
  EXPECT_EQ(found.names,
            (std::vector<std::string>{"quitgame", "eventyes", "eventno", "startgame9"}));
  EXPECT_EQ(found.computed, std::vector<std::string>{"sample: showask argument 1 is method"});
}

TEST(MethodNames, EveryNameTheGameHandsToADialogIsRegistered) {
  const std::filesystem::path src = std::filesystem::path(SC_ASSET_DIR) / ".." / "src";
  ASSERT_TRUE(std::filesystem::is_directory(src)) << src;
  // The names are checked against the table a newly built Root holds, with no scene or game
  // started.
  const Root root;
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    ++files;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    Found found = method_names(text.str(), entry.path().string());
    for (const std::string& name : found.names)
      EXPECT_TRUE(root.calls().has(name))
          << "\"" << name << "\" in " << entry.path() << " is no method reached by name";
    // A computed name fails the test even if it would be valid at run time, since its value cannot
    // be read from the source text.
    for (const std::string& computed : found.computed)
      ADD_FAILURE() << computed << ": pass the method's name as a literal so it can be checked";
  }
  // Without a floor on the file count, a scan that found hardly any sources would pass with
  // nothing checked.
  EXPECT_GT(files, 10u);
}

// Each test gets its own Root, so methods added to one table do not reach another test.
class CallByName : public testing::Test {
 protected:
  Root root;
  std::vector<std::string> seen;
};

TEST_F(CallByName, NoArgumentAndOneArgumentMethods) {
  root.calls().add("plain", [this](Root&, const CallArg& a) {
    seen.push_back(a.has_value() ? "with" : "without");
  });
  root.calls().add("count", [](Root& r, const CallArg& a) { r.jobnum = std::any_cast<int>(a); });
  EXPECT_TRUE(root.callbyname("plain", {}));
  // The 12 travels as an int and any_cast asks for exactly that type; no conversion takes place.
  EXPECT_TRUE(root.callbyname("count", 12));
  EXPECT_EQ(seen, std::vector<std::string>{"without"});
  EXPECT_EQ(root.jobnum, 12);
}

TEST_F(CallByName, UnknownNameOrWrongArgumentIsReportedNotRun) {
  sc::test::DebugLines log;
  root.calls().add("count", [](Root& r, const CallArg& a) { r.jobnum = std::any_cast<int>(a); });
  EXPECT_FALSE(root.callbyname("nosuchmethod", {}));
  // A string holding digits is still not an int, so the cast throws before jobnum is assigned; the
  // empty argument below fails the same way. Hence jobnum stays 0 and callbyname answers false.
  EXPECT_FALSE(root.callbyname("count", std::string("12")));
  EXPECT_FALSE(root.callbyname("count", {}));
  EXPECT_EQ(root.jobnum, 0);
  // One line is logged per failed call, in call order, so the first is about the unknown name.
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_NE(log.lines[0].find("nosuchmethod"), std::string::npos);
}

}  // namespace
