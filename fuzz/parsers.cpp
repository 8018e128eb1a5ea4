/*
 * Feeds four kinds of input to their parsers: AMF packets, stat documents, scoring sentences and
 * league set-up files. The first three take raw bytes and draw their seeds from sample data, while
 * `SetupFile` records one whole document and plays it back after edits. Each run returns whether
 * the input got somewhere. A refusal that a parser is expected to make comes back as false, and
 * other exceptions pass through to the caller.
 */
#include "parsers.h"

#include "league_load.h"

#include "local_server/gateway/cbs_format.h"
#include "local_server/sample/documents.h"
#include "messages/test_port.h"
#include "platform/json.h"
#include "projections/stat_document.h"
#include "server/amf/reader.h"
#include "server/amf/remoting.h"
#include "server/amf/writer.h"
#include "server/server_synchronization.h"
#include "server/setup_elements.h"
#include "sites/cbs/scoring.h"
#include "support/server/server_test.h"

#include <cmath>
#include <stdexcept>

namespace tessellor::fuzz {
namespace {

/// Short seeds keep a target quick.
constexpr qsizetype LONGEST_SEED = 2000;

// Only `amf::Error` counts as a refusal. Anything else that `read` throws is passed on.
template <class Read>
bool isReadable(Read read) {
    try {
        read();
        return true;
    } catch (const amf::Error&) {
        return false;
    }
}

QByteArray asAmf3(const amf::Value& value) {
    amf::Writer writer;
    writer.writeAmf3(value);
    return writer.bytes();
}

} // namespace

QByteArrayList AmfTarget::seeds() {
    ServerWorld world;
    world.loadGlobals();
    world.signIn();

    QByteArrayList packets;
    // Each request is handled once more to get its answer, so both directions become seeds.
    for (const local::Request& request : world.platform.router.requests(REMOTING_PATH))
        packets << request.body << local::finished(world.platform.router.handle(request)).body;
    packets.removeIf([](const QByteArray& packet) { return packet.size() > LONGEST_SEED; });
    // Added after the length filter, so there is always a seed for the error form of an answer.
    return packets << amf::encodeAnswer({}, amf::Fault{"Unknown operation", "detail"});
}

bool AmfTarget::run(const QByteArray& input) {
    for (const auto read : {&amf::Reader::readAmf0, &amf::Reader::readAmf3}) {
        amf::Reader reader(input);
        // What could be read is written as AMF3, whichever format it came from, and read again.
        // The result is not compared.
        if (amf::Value value; isReadable([&] { value = (reader.*read)(); }))
            isReadable([&] { amf::Reader(asAmf3(value)).readAmf3(); });
    }
    // Kept in a variable so that the input is also tried as an answer when it is a valid call;
    // `||` would otherwise skip the second attempt.
    const bool isCall = isReadable([&] { amf::decodeCall(input); });
    return isReadable([&] { amf::decodeAnswer(input); }) || isCall;
}

QByteArrayList StatDocumentTarget::seeds() {
    const QByteArray document = SampleDocuments::statProjections(SampleSeason(SampleSize::Small), 0, false);
    // Cuts the document at the end of its first inner list and closes it again:
    // `{"1":[[1,2],[3,4]]}` would become `{"1":[[1,2]]}`. The second seed adds an escaped key,
    // which reads as "12", and values of other types.
    return {document.left(document.indexOf("],")) + "]]}", R"({"1\u0032": [["3.5", null, -1e2, true, {"a": []}], 4]})"};
}

bool StatDocumentTarget::run(const QByteArray& input) {
    // A copy without the terminating zero, so that the sanitizer sees a read past the end.
    const std::vector<char> text(input.begin(), input.end());
    return readStatDocument({text.data(), text.size()}).has_value();
}

QByteArrayList ScoringTextTarget::seeds() {
    const SampleSeason season(SampleSize::Small);
    const QByteArray answer = writeJson(local::cbs::leagueAnswer(season, makeSampleLeague(season)));
    QByteArrayList sentences;
    for (const Field& field : fieldsOf(answer)) {
        // The value still has its JSON quotes, which `mid` and `chopped` take off. A field
        // "Passing.#.setting" with the value `"4 points"` would give the line "Passing" and then
        // "4 points", the form that `run` takes apart.
        if (const QByteArray value = field.value.of(answer); field.name.endsWith(".setting") && value.contains("point"))
            sentences << field.name.split('.').first() + '\n' + value.mid(1).chopped(1);
    }
    return sentences;
}

bool ScoringTextTarget::run(const QByteArray& input) {
    const QString text = QString::fromUtf8(input);
    OrderedJson system;
    // The same rule goes into both groups, so a sentence is tried for offense and defense alike.
    // The first line is the category, and all after it is the sentence, further line breaks
    // included.
    for (const char* group : {"Offensive", "Defensive"})
        system[group][text.section('\n', 0, 0).toStdString()][0]["setting"] = text.section('\n', 1);
    const std::vector<Position> positions{{"QB", PositionType::OFFENSIVE_PLAYER},
                                          {"K", PositionType::OFFENSIVE_PLAYER},
                                          {"LB", PositionType::DEFENSIVE_PLAYER},
                                          {"DST", PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER}};
    bool scores = false;
    for (const std::vector<double>& vector : cbs::scoringVectors(system, positions)) {
        for (const double points : vector) {
            // Infinity and NaN are thrown as an error instead of being counted as points.
            if (!std::isfinite(points))
                throw std::runtime_error("points that are not finite");
            scores |= points != 0;
        }
    }
    return scores;
}

Documents SetupFile::record() {
    const QByteArray saved = fullSetupDocument({LeagueProvider::MANUAL, true});
    if (_kind == SavedByUser)
        return {saved};
    const LeagueWorld world;
    LeagueConfiguration::instance().setDefaultData();
    return {LeagueConfiguration::instance().Export().toUtf8()};
}

bool SetupFile::play(const Documents& documents) {
    const LeagueWorld world;
    const ServerServices services;
    LeagueConfiguration& league = LeagueConfiguration::instance();
    const QString text = QString::fromUtf8(documents.first());
    if (_kind == SavedByUser) {
        // Gives the league known values before the document is loaded over them.
        league.setDefaultData();
        if (!Functions::ServerSynchronization::loadLeagueSetupJSON(Global::decodeEscapeCharacter(text)))
            return false;
    } else {
        // The try covers `Import` alone, so a `runtime_error` from the check or the export below
        // is not taken for a refusal.
        try {
            league.Import(text, TestPort::TESTPORT_VERSION);
        } catch (const std::runtime_error&) {
            return false;
        }
    }
    // A file that was accepted must also survive the check and be written out again in both forms.
    league.check(LeagueConfiguration::AS_WARNING);
    return !league.Export().isEmpty() && SetupElements::saved().is_object();
}

} // namespace tessellor::fuzz
