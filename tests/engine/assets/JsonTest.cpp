/*
 * Checks which JSON the parser refuses, with the exact words and path of the refusal, and that
 * accepted JSON is written back unchanged. The refusal tests go through one helper that turns the
 * outcome of a parse into a string.
 */
#include "engine/assets/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// An empty result means that the source was accepted, which is what the empty errors in the tests
// below expect.
std::string ParseError(std::string_view source, const JsonLimits& limits) {
    try {
        Json::Parse(source, limits);
    } catch (const JsonError& error) {
        return error.what();
    }
    return "";
}

TEST(Json, LimitsRefuseWhatWouldCostTooMuchAsItIsRead) {
    // Small enough to pass with one extra item. The source with lists a, b and c holds only eight
    // numbers, so it exceeds 10 values only if more than the numbers is counted. Keys count as
    // texts: "named" has five bytes.
    const JsonLimits limits{.maxValues = 10, .maxElements = 3, .maxTextBytes = 4};
    const struct {
        std::string_view source;
        std::string error;
    } cases[] = {
        {R"({"a": [1, 2, 3], "b": "four"})", ""},
        {R"({"a": [1, 2, 3, 4]})", "a: holds more than 3 elements"},
        {R"({"a": {"x": 1, "y": 2, "z": 3, "w": 4}})", "a: holds more than 3 elements"},
        {R"([[1], [2, [3, 4, 5, 6]]])", "[1][1]: holds more than 3 elements"},
        {R"([1, 2, 3, 4])", "the top: holds more than 3 elements"},
        {R"({"a": [1, 2, 3], "b": [4, 5, 6], "c": [7, 8]})", "holds more than 10 values"},
        {R"({"a": "fives"})", "holds a text longer than 4 bytes"},
        {R"({"named": 1})", "holds a text longer than 4 bytes"},
        // An escape is measured as it is written.
        {R"({"a": "\"\"\""})", "holds a text longer than 4 bytes"},
        {R"({"a": "\"\""})", ""},
    };
    for (const auto& [source, error] : cases) EXPECT_EQ(ParseError(source, limits), error) << source;
}

TEST(Json, KeepsItsRefusalsOfRepeatsDepthAndSyntax) {
    EXPECT_EQ(ParseError(R"({"a": {"b": 1, "b": 2}})", {}), "a.b: is written twice");
    // A key may recur in sibling objects; only the repeat inside the second one is refused.
    EXPECT_EQ(ParseError(R"([{"c": 1}, {"c": 1, "c": 2}])", {}), "[1].c: is written twice");
    // The deepest nesting allowed is 64, and one level more is refused.
    EXPECT_EQ(ParseError(std::string(64, '[') + std::string(64, ']'), {}), "");
    EXPECT_EQ(ParseError(std::string(65, '[') + "1" + std::string(65, ']'), {}), "nested too deeply");
    EXPECT_THAT(ParseError(R"({"a": tru})", {}),
                "parse error at line 1, column 10: syntax error while parsing value - invalid literal; last read: "
                "'\"a\": tru}'");
    EXPECT_THAT(ParseError(R"({"a": 1} x)", {}), testing::HasSubstr("expected end of input"));
}

TEST(Json, WritesAsItAlwaysHasAndReadsItBack) {
    // The keys are not in alphabetical order, so the comparison also shows that their written
    // order is kept.
    const std::string text = R"({
  "flag": true,
  "whole": 3,
  "half": 0.5,
  "large": 1e+300,
  "text": "a \"quote\"\n",
  "none": null,
  "empty": [],
  "nothing": {},
  "list": [
    1,
    {
      "inner": [
        "x"
      ]
    }
  ]
})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Dump(), text);
    std::string written;
    // Write hands over the text in pieces, and only their sum has to match.
    json.Write([&written](std::string_view piece) { written += piece; });
    EXPECT_EQ(written, text);
}

} // namespace
