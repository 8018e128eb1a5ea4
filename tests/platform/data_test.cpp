/*
 * Pins down how loosely typed data is read and written: numbers and their text, JSON, XML, zlib
 * streams, base64 and percent encoding. The tests are independent of each other and share no
 * state. Two habits recur: readers return an empty result for broken input, and lookups in a
 * parsed tree go on from a missing node, so callers can chain them without a check at each step.
 */
#include "platform/coerce.h"
#include "platform/encoding.h"
#include "platform/json.h"
#include "platform/xml.h"
#include "support/platform/printers.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tessellor {
namespace {

TEST(Numbers, AreWrittenInTheirShortestForm) {
    // Plain digits are used from 0.000001 up to below 1e21, and an exponent outside that range.
    // The sum 0.1 + 0.2 needs all 17 digits to read back as the same double.
    const std::vector<std::pair<double, QString>> cases = {{12, "12"},
                                                           {-0.0, "0"},
                                                           {0.1 + 0.2, "0.30000000000000004"},
                                                           {1476273600000, "1476273600000"},
                                                           {1e-6, "0.000001"},
                                                           {1e-7, "1e-7"},
                                                           {1e21, "1e+21"},
                                                           {NaN, "NaN"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(numberToText(value), text);
}

TEST(Numbers, RoundHalfUp) {
    EXPECT_EQ(roundHalfUp(2.5), 3);
    // Halves go towards positive infinity, not away from zero.
    EXPECT_EQ(roundHalfUp(-2.5), -2);
    EXPECT_EQ(numberToFixed(0.125, 2), "0.13");
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(numberToFixed(-0.04, 1), "0.0");
}

TEST(Coercion, ReadsLooselyTypedValues) {
    const Json values = *parseJson(R"([12, " 12 ", "+12.9", "87.50", "-3.7", true, 1e300])");
    std::vector<int> read;
    for (const Json& value : values)
        read.push_back(toInt(value));
    // Fractions are cut off towards zero, so "-3.7" gives -3, and a value beyond the range of int
    // stops at its maximum.
    EXPECT_THAT(read, testing::ElementsAre(12, 12, 12, 87, -3, 1, std::numeric_limits<int>::max()));

    for (const Json& value : Json::parse(R"(["", "12 points", "nan", "inf", "+-1", null, [1], {}])")) {
        EXPECT_TRUE(std::isnan(toNumber(value))) << value;
        EXPECT_EQ(toIndex(value, 5), std::nullopt) << value;
    }
    EXPECT_EQ(leadingNumber(u".5 points"), 0.5);
    EXPECT_EQ(toIndex(u"4", 5), 4);
    // The limit itself is excluded: with 5 entries the last index is 4.
    EXPECT_EQ(toIndex(u"5", 5), std::nullopt);
    EXPECT_EQ(toText(Json(12.0)), "12");
    // This is 2^53 + 1, which a double cannot hold, so integers must not pass through one on their
    // way to text.
    EXPECT_EQ(toText(Json(9007199254740993)), "9007199254740993");
}

TEST(JsonReading, KeepsOrderAndSurvivesAnyShape) {
    const OrderedJson object = *parseOrderedJson(R"({"z": [1], "a": "é"})");
    EXPECT_EQ(members(object).front().first, "z");
    EXPECT_EQ(toText(member(object, "a")), QString("é"));
    // "a" is a text, so asking it for an element and that for a member yields null twice over.
    EXPECT_TRUE(member(element(member(object, "a"), 3), "x").is_null());
    EXPECT_TRUE(elements(object).empty());
    EXPECT_EQ(writeJson(Json{{"n", NaN}, {"t", QString("\"\\")}}), R"({"n":null,"t":"\"\\"})");
}

TEST(JsonReading, RefusesBrokenAndBottomlessTexts) {
    JsonError error;
    EXPECT_FALSE(parseJson(R"({"password": x})", &error));
    EXPECT_EQ(error.position, 14);
    EXPECT_FALSE(parseJson("1e999"));
    // The brackets balance, so only the depth can be the reason to refuse.
    EXPECT_FALSE(parseJson(QByteArray(5000, '[') + QByteArray(5000, ']')));
    // Here the brackets are inside a string that begins with an escaped quote, so they add no
    // depth.
    EXPECT_TRUE(parseJson("\"\\\"" + QByteArray(5000, '[') + '"'));
}

TEST(XmlReading, FindsElementsWhateverTheirNamespace) {
    // The é is a single Latin-1 byte, as the declaration says. It stands in an ordinary literal
    // because raw ones do not process escapes.
    const XmlNode root = *parseXml(R"(<?xml version="1.0" encoding="ISO-8859-1"?>
        <league xmlns="urn:a" xmlns:y="urn:b"><y:team name="Tom &amp; Zo)"
                                   "\xe9"
                                   R"(" empty=""><id> 1 </id></y:team>
        <team><id><![CDATA[<2>]]></id></team></league>)");
    EXPECT_EQ(root.children("team").size(), 2U);
    EXPECT_EQ(root.child("team").attribute("name"), QString("Tom & Zoé"));
    EXPECT_TRUE(root.child("team").hasAttribute("empty"));
    EXPECT_EQ(root.descendants("id").front().text(), "1");
    EXPECT_EQ(root.descendants("id").back().text(), "<2>");
    EXPECT_FALSE(root.child("missing").child("deeper"));

    for (const char* broken : {"", "plain words", "<a><b></a>"})
        EXPECT_FALSE(parseXml(broken)) << broken;
}

TEST(Zlib, ReadsPlainStreamsUpToItsCap) {
    // Fixed bytes, so that reading is also checked apart from zlibCompress.
    EXPECT_EQ(zlibUncompress(QByteArray::fromHex("789ccb48cdc9c90700062c0215")), "hello");

    const QByteArray bytes(100'000, 'x');
    const QByteArray stream = zlibCompress(bytes);
    EXPECT_EQ(zlibUncompress(stream, bytes.size()), bytes);
    // The cap is inclusive: 100,000 bytes pass at a cap of 100,000 and fail at 99,999.
    EXPECT_FALSE(zlibUncompress(stream, bytes.size() - 1));
    // Lacks only the last byte of the closing checksum, yet the stream is refused.
    EXPECT_FALSE(zlibUncompress(stream.chopped(1)));
    EXPECT_FALSE(zlibUncompress("plain"));
    EXPECT_FALSE(zlibUncompress(""));
}

TEST(Encodings, KeepAValueInItsPlace) {
    EXPECT_EQ(fromBase64("dXNl\r\ncjo6cHc="), "user::pw");
    EXPECT_FALSE(fromBase64("not*base64"));
    EXPECT_EQ(percentEncoded("a+b &é"), "a%2Bb%20%26%C3%A9");
    // Unlike the full encoding, this keeps +, / and =, and does not encode the percent sign of %41
    // again.
    EXPECT_EQ(lightlyPercentEncoded("a+/=%41 &#é"), "a+/=%41%20%26%23%C3%A9");
}

} // namespace
} // namespace tessellor
