/*
 * Tests the AMF reader and writer, in versions 0 and 3, and the remoting envelopes built on them.
 * Values, calls and answers are written and read back, then truncated and malicious packets have
 * to end in an Error instead of a crash or a huge allocation. The AmfSamples tests read files from
 * a folder named by an environment variable and are skipped when it is not set.
 */
#include "server/amf/reader.h"
#include "server/amf/remoting.h"
#include "server/amf/writer.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <map>

namespace tessellor::amf {
namespace {

Value everyKind() {
    // AMF3 writes integers in one to four bytes. The pairs 127/128, 16,383/16,384 and
    // 2,097,151/2,097,152 lie on either side of each step in length, and the last two numbers are
    // the ends of the signed 29-bit range.
    const Array integers{0, -1, 127, 128, 16'383, 16'384, 2'097'151, 2'097'152, 268'435'455, -268'435'456};
    return Object{"org.example.Sample",
                  {{"nothing", {}},
                   {"flags", Array{true, false}},
                   {"integers", integers},
                   {"doubles", Array{268'435'456, -268'435'457, 0.1, 1.4e12}},
                   {"texts", Array{"", "O'Neil \"\\ 🏈", QString(70'000, 'x')}},
                   {"bytes", QByteArray("\0\x01\xff", 3)},
                   {"date", Date{1.4e12}},
                   {"", Object{{}, {{"empty", Array{}}}}}}};
}

TEST(Amf, BothVersionsReadBackWhatTheyWrite) {
    Writer writer;
    // Both versions go into one buffer, so the second value can be read only if the first read
    // stopped exactly at its own end.
    writer.writeAmf0(everyKind());
    writer.writeAmf3(everyKind());

    Reader reader(writer.bytes());
    EXPECT_EQ(reader.readAmf0(), everyKind());
    EXPECT_EQ(reader.readAmf3(), everyKind());
    EXPECT_TRUE(reader.atEnd());
}

TEST(Amf, CallsResultsAndFaultsSurviveTheWire) {
    const Call sent{"remoteService", "login", {"ann@example.com", 7}, "ID-1", "/4"};
    const Call call = decodeCall(encodeCall(sent));
    EXPECT_EQ(std::tie(call.destination, call.operation, call.arguments, call.messageId, call.responseAddress),
              std::tie(sent.destination, sent.operation, sent.arguments, sent.messageId, sent.responseAddress));

    // An answer decodes to either a Value or a Fault, and std::get throws if it holds the other
    // one. A packet that carries a call is neither, and a web page is no packet at all; both must
    // throw.
    EXPECT_EQ(std::get<Value>(decodeAnswer(encodeAnswer(call, everyKind()))), everyKind());
    EXPECT_EQ(std::get<Fault>(decodeAnswer(encodeAnswer(call, Fault{"No", "Because"}))).detail, "Because");
    EXPECT_THROW(decodeAnswer(encodeCall(sent)), Error);
    EXPECT_THROW(decodeAnswer("<html>Bad gateway</html>"), Error);
}

TEST(Amf, EveryTruncationOfAPacketIsAnError) {
    const QByteArray packet = encodeCall({"remoteService", "save", {1.5, QByteArray("abc"), Date{1}}, "ID-1"});
    // Each proper prefix has to throw. The double, the bytes and the date put some of the cuts in
    // the middle of a value, where a careless reader would return half of it.
    for (qsizetype length = 0; length < packet.size(); ++length)
        EXPECT_THROW(decodeCall(packet.left(length)), Error) << length;
}

TEST(Amf, HostileInputIsAnError) {
    // Thirty arrays, each holding the one before it twice: a billion values in 200 bytes.
    QByteArray doubling = QByteArray::fromHex("093f01 090101");
    for (char earlier = 1; earlier <= 30; ++earlier)
        doubling += QByteArray::fromHex("090501") + (QByteArray("\x09") + static_cast<char>(earlier * 2)).repeated(2);

    // The huge entries announce more than the bytes after them can fill, so a length has to be
    // checked before memory is reserved for it. The dangling ones refer to an earlier item that
    // does not exist.
    const std::map<std::string, QByteArray> version3{{"deep nesting", QByteArray::fromHex("090301").repeated(100'000)},
                                                     {"huge text", QByteArray::fromHex("06ffffffff")},
                                                     {"huge bytes", QByteArray::fromHex("0cffffffff")},
                                                     {"huge array", QByteArray::fromHex("09ffffffff01")},
                                                     {"huge vector", QByteArray::fromHex("0fffffffff00")},
                                                     {"huge class", QByteArray::fromHex("0afffffff301")},
                                                     {"array that holds itself", QByteArray::fromHex("090301 0900")},
                                                     {"dangling object", QByteArray::fromHex("0a08")},
                                                     {"dangling text", QByteArray::fromHex("0608")},
                                                     {"dangling class", QByteArray::fromHex("0a05")},
                                                     {"unknown marker", QByteArray::fromHex("7f01")},
                                                     {"doubling references", doubling}};
    for (const auto& [name, bytes] : version3)
        EXPECT_THROW(Reader(bytes).readAmf3(), Error) << name;

    for (const QByteArray& bytes : {QByteArray::fromHex("0a00000001").repeated(100'000),
                                    QByteArray::fromHex("0affffffff"), QByteArray::fromHex("0cffffffff")})
        EXPECT_THROW(Reader(bytes).readAmf0(), Error);
}

/// Bytes written by other people's encoders.
class AmfSamples : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp() keeps the test's body from running, so a machine without the data
        // reports skipped tests, not failed ones.
        if (qEnvironmentVariableIsEmpty("TESSELLOR_REFERENCE_DATA"))
            GTEST_SKIP() << "TESSELLOR_REFERENCE_DATA does not name the folder of the reference data";
    }

    QByteArray bytesOf(const QString& path) const {
        QFile file(_folder.filePath(path));
        // A file that does not open fails the test without ending it; the caller goes on with
        // empty bytes.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        return file.readAll();
    }

    Value valueOf(const QString& name) const {
        Reader reader(bytesOf("values/" + name));
        // The file name decides the version: names that start with "amf0" are read as version 0,
        // the others as version 3.
        Value value = name.startsWith("amf0") ? reader.readAmf0() : reader.readAmf3();
        EXPECT_TRUE(reader.atEnd()) << qPrintable(name);
        return value;
    }

    QStringList namesIn(const QString& folder) const { return QDir(_folder.filePath(folder)).entryList({"*.bin"}); }

private:
    QDir _folder{qEnvironmentVariable("TESSELLOR_REFERENCE_DATA") + "/amf"};
};

TEST_F(AmfSamples, EveryValueIsReadWholeAndSurvivesRewriting) {
    const QStringList names = namesIn("values");
    // With an empty list the loop would check nothing and the test would pass.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        SCOPED_TRACE(qPrintable(name));
        if (name == "amf3-externalizable.bin" || name == "amf3-graph-member.bin") {
            EXPECT_THROW(valueOf(name), Error);
            continue;
        }
        Writer writer;
        // Version 0 samples are rewritten as version 3 too. The values are compared and not the
        // bytes, since another encoder may lay out the same value differently.
        writer.writeAmf3(valueOf(name));
        EXPECT_EQ(Reader(writer.bytes()).readAmf3(), valueOf(name));
    }
}

TEST_F(AmfSamples, ValuesMeanWhatTheirNamesSay) {
    const Object referenced{{}, {{"bar", 3.14}, {"foo", "baz"}}};
    // The collection and the vector are expected as plain arrays: their types on the wire do not
    // show in the Value.
    const std::map<QString, Value> expected{
        {"amf0-ref-test.bin", Object{{}, {{"0", referenced}, {"1", referenced}}}},
        {"amf0-empty-string-key-hash.bin", Object{{}, {{"c", "d"}, {"a", "b"}, {"", "last"}}}},
        {"amf3-max.bin", 268'435'455},
        {"amf3-min.bin", -268'435'456},
        {"amf3-array-collection.bin", Array{"foo", "bar"}},
        {"amf3-vector-int.bin", Array{4, -20, 12}}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(valueOf(name), value) << qPrintable(name);

    const Value collections = valueOf("amf3-complex-array-collection.bin");
    ASSERT_EQ(collections.items().size(), 3U);
    EXPECT_EQ(collections.items()[2].items().at(1)["foo"], Value("asdf"));
}

TEST_F(AmfSamples, EnvelopesAreUnderstood) {
    // One packet can carry several messages, and the samples whose names start with "multiple"
    // carry two.
    for (const QString& name : namesIn("envelopes"))
        EXPECT_EQ(decodePacket(bytesOf("envelopes/" + name)).size(), name.startsWith("multiple") ? 2U : 1U);

    const Call call = decodeCall(bytesOf("envelopes/remotingMessage.bin"));
    EXPECT_EQ(call.operation, "save");
    EXPECT_EQ(call.arguments, Array{true});
    EXPECT_TRUE(std::get<Value>(decodeAnswer(bytesOf("envelopes/blaze-response.bin"))).toText().startsWith("<env:"));
    EXPECT_EQ(std::get<Fault>(decodeAnswer(bytesOf("envelopes/amf0-error-response.bin"))).text, "Error message");
}

} // namespace
} // namespace tessellor::amf
