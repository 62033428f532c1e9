// The quick reader against nlohmann's own parser: every file it takes must give the very
// document the parser gives (number kinds and the bits of every double included), and
// everything that is no JSON, or that the careful reader refuses (a key twice, nesting
// past the cap), it must give up on, so the careful reader describes the fault.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/bounded_json.h"
#include "engine/quick_json_reader.h"

namespace ovr::test {
namespace {

using nlohmann::json;

// Equal kinds all the way down: 1 (unsigned), -1 (signed) and 1.0 (double) are three
// different documents here, and so are 0.0 and -0.0.
::testing::AssertionResult sameDocument(const json& a, const json& b, const std::string& at = "$") {
  if (a.type() != b.type())
    return ::testing::AssertionFailure() << at << ": " << a.type_name() << " against " << b.type_name() << " ("
                                         << a.dump() << " / " << b.dump() << ")";
  switch (a.type()) {
    case json::value_t::object: {
      if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a.size() << " keys against " << b.size();
      for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia.key() != ib.key()) return ::testing::AssertionFailure() << at << ": key " << ia.key() << " against " << ib.key();
        if (auto r = sameDocument(ia.value(), ib.value(), at + "." + ia.key()); !r) return r;
      }
      return ::testing::AssertionSuccess();
    }
    case json::value_t::array: {
      if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": " << a.size() << " items against " << b.size();
      for (std::size_t i = 0; i < a.size(); ++i)
        if (auto r = sameDocument(a[i], b[i], at + "[" + std::to_string(i) + "]"); !r) return r;
      return ::testing::AssertionSuccess();
    }
    case json::value_t::number_float: {
      const double x = a.get<double>(), y = b.get<double>();
      if (std::memcmp(&x, &y, sizeof x) != 0) return ::testing::AssertionFailure() << at << ": " << x << " against " << y;
      return ::testing::AssertionSuccess();
    }
    default:
      if (a != b) return ::testing::AssertionFailure() << at << ": " << a.dump() << " against " << b.dump();
      return ::testing::AssertionSuccess();
  }
}

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(QuickJson, ReadsEveryShippedSceneAndTemplateAsTheParserDoes) {
  int files = 0;
  for (const char* folder : {"", "templates"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GAME_CONTENT_DIR) / folder)) {
      if (entry.path().extension() != ".json") continue;
      SCOPED_TRACE(entry.path().string());
      const std::string text = fileText(entry.path());
      json quick;
      ASSERT_TRUE(readJsonQuickly(text, kMaxJsonDepth, &quick)) << "a sound file of the game's own falls back";
      EXPECT_TRUE(sameDocument(quick, json::parse(text)));
      ++files;
    }
  }
  // The level scenes, the other modes and their templates.
  EXPECT_GE(files, 40);
}

struct TakenCase {
  const char* name;
  std::string text;
};
void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.name; }

class QuickJsonTakes : public ::testing::TestWithParam<TakenCase> {};

TEST_P(QuickJsonTakes, TheParsersDocument) {
  json quick;
  ASSERT_TRUE(readJsonQuickly(GetParam().text, kMaxJsonDepth, &quick));
  EXPECT_TRUE(sameDocument(quick, json::parse(GetParam().text)));
}

std::string nested(int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); }

INSTANTIATE_TEST_SUITE_P(
    Cases, QuickJsonTakes,
    ::testing::Values(
        TakenCase{"Scalars", R"([0, -0, 7, -7, 0.0, -0.0, 1.5, -2.25e-3, 1E+2, 6.02e23, 5e-324, 1.7976931348623157e308])"},
        TakenCase{"IntegersAtTheEdges", R"([18446744073709551615, 9223372036854775807, -9223372036854775808, -9223372036854775807])"},
        // A long mantissa rounds to the nearest double, as strtod rounds it.
        TakenCase{"RoundingOfLongFractions", R"([0.1, 0.30000000000000004, 2.2250738585072014e-308, 9007199254740993, 9007199254740993.0, 1.00000000000000011102230246251565404236316680908203125])"},
        TakenCase{"Literals", R"({"t": true, "f": false, "n": null})"},
        TakenCase{"Empties", R"({"a": {}, "b": [], "c": "", "d": [{}, [], [[]]]})"},
        TakenCase{"Escapes", R"(["\" \\ \/ \b \f \n \r \t", "\u0041\u00e9\u20AC\ud83d\ude00", "\u0000 within"])"},
        TakenCase{"Utf8", "[\"caf\xC3\xA9\", \"\xE2\x82\xAC \xED\x9F\xBF \xEE\x80\x80\", \"\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF\", \"\x7F\"]"},
        TakenCase{"SpaceEverywhere", " \t\r\n{ \"a\" : [ 1 , 2 ] , \"b\" :\n{ } }\n\t "},
        TakenCase{"KeysOutOfOrderAndTheSameInTwoObjects", R"({"z": {"k": 1}, "a": {"k": 2}, "m": [{"k": 3}, {"k": 4}]})"},
        TakenCase{"NestingAtTheCap", nested(100)}));

class QuickJsonGivesUp : public ::testing::TestWithParam<TakenCase> {};

TEST_P(QuickJsonGivesUp, AndLeavesItToTheCarefulReader) {
  json quick = "untouched";
  EXPECT_FALSE(readJsonQuickly(GetParam().text, kMaxJsonDepth, &quick));
  EXPECT_EQ(quick, "untouched") << "a text given up on leaves the document as it was";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuickJsonGivesUp,
    ::testing::Values(
        // The careful reader's refusals of sound JSON.
        TakenCase{"KeyTwice", R"({"name": "A", "tag": "x", "tag": "y"})"},
        TakenCase{"KeyTwiceDeepInside", R"({"objects": [{"name": "A", "components": {"Gun": {"rate": 1, "rate": 1}}}]})"},
        TakenCase{"NestingPastTheCap", nested(101)},
        // What the careful reader takes but words differently or reads as a double.
        TakenCase{"ByteOrderMark", "\xEF\xBB\xBF{}"},
        TakenCase{"UnsignedPast64Bits", "[18446744073709551616]"},
        TakenCase{"SignedPast64Bits", "[-9223372036854775809]"},
        TakenCase{"DoubleOverflow", "[1e400]"},
        // No JSON at all.
        TakenCase{"Empty", ""},
        TakenCase{"OnlySpace", "  \n"},
        TakenCase{"TrailingText", "{} x"},
        TakenCase{"TwoValues", "1 2"},
        TakenCase{"TrailingComma", "[1, 2,]"},
        TakenCase{"TrailingCommaInObject", R"({"a": 1,})"},
        TakenCase{"MissingColon", R"({"a" 1})"},
        TakenCase{"KeyNotText", R"({1: 2})"},
        TakenCase{"Unclosed", R"({"a": [1, 2)"},
        TakenCase{"UnclosedText", R"(["abc)"},
        TakenCase{"LeadingZero", "[01]"},
        TakenCase{"LeadingPlus", "[+1]"},
        TakenCase{"BareMinus", "[-]"},
        TakenCase{"PointWithoutDigits", "[1.]"},
        TakenCase{"PointFirst", "[.5]"},
        TakenCase{"ExponentWithoutDigits", "[1e+]"},
        TakenCase{"CutLiteral", "[tru]"},
        TakenCase{"WrongLiteral", "[nul1]"},
        TakenCase{"ControlCharacterInText", "[\"a\tb\"]"},
        TakenCase{"NulInText", std::string("[\"a\0b\"]", 7)},
        TakenCase{"UnknownEscape", R"(["\x41"])"},
        TakenCase{"ShortUnicodeEscape", R"(["\u12"])"},
        TakenCase{"LoneLowSurrogate", R"(["\udc00"])"},
        TakenCase{"HighSurrogateAlone", R"(["\ud83d"])"},
        TakenCase{"HighSurrogateThenNotLow", R"(["\ud83d\u0041"])"},
        TakenCase{"OverlongUtf8", "[\"\xC0\x80\"]"},
        TakenCase{"Utf8Surrogate", "[\"\xED\xA0\x80\"]"},
        TakenCase{"Utf8PastTheLastCodePoint", "[\"\xF4\x90\x80\x80\"]"},
        TakenCase{"Utf8CutShort", "[\"\xE2\x82\"]"},
        TakenCase{"LoneContinuationByte", "[\"\x80\"]"},
        TakenCase{"Comment", "[1 /* one */]"},
        TakenCase{"SingleQuotes", "['a']"}));

// Random damage to a sound scene: whatever the quick reader still takes, the parser
// takes too and reads the same; nothing it takes holds a key twice.
TEST(QuickJson, DamagedTextsItTakesAreTheParsersDocuments) {
  const std::string sound = R"({"objects": [{"name": "Gun", "tag": "Player", "layer": 3, "active": true,
    "transform": {"position": [1.5, -2, 3e2], "rotation": [0, 90.25, -0.0]},
    "components": {"Shooter": {"rate": 12, "spread": 0.125, "label": "caf\u00e9 \"x\""}},
    "children": [{"name": "Barrel", "components": [{"type": "Light", "range": 18446744073709551615}]}]}]})";
  const std::string pieces[] = {"{", "}", "[", "]", ",", ":", "\"", "\\", "-", "0", "1", ".", "e", " ", "\"name\": 1, ",
                                "\"tag\": 2, ", "\xC3", "\xA9", "\n"};
  std::mt19937 random(20270103);
  int taken = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string text = sound;
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits; ++e) {
      const std::size_t at = random() % text.size();
      const std::string& piece = pieces[random() % std::size(pieces)];
      switch (random() % 3) {
        case 0: text.insert(at, piece); break;
        case 1: text.erase(at, 1 + random() % 4); break;
        default: text.replace(at, 1, piece); break;
      }
    }
    json quick;
    if (!readJsonQuickly(text, kMaxJsonDepth, &quick)) continue;
    ++taken;
    json parsed;
    ASSERT_NO_THROW(parsed = json::parse(text)) << text;
    ASSERT_TRUE(sameDocument(quick, parsed)) << text;
    // The parser keeps the last of two equal keys, so a document that lost keys had some twice.
    std::size_t keysInText = 0;
    const json counted = json::parse(text, [&](int, json::parse_event_t event, json&) {
      if (event == json::parse_event_t::key) ++keysInText;
      return true;
    });
    std::size_t keysInDocument = 0;
    const auto count = [&](const json& j, auto&& self) -> void {
      if (j.is_object()) keysInDocument += j.size();
      if (j.is_structured())
        for (const json& child : j) self(child, self);
    };
    count(counted, count);
    ASSERT_EQ(keysInText, keysInDocument) << "a key twice was taken: " << text;
  }
  // Plenty of the damage leaves sound JSON (an edit inside a text, a digit more).
  EXPECT_GT(taken, 200);
}

}  // namespace
}  // namespace ovr::test
