/*
 * Times reading and writing a session as JSON text, both for a given number of records and near
 * the size cap against a JSON library. A session filled with similar records is the source of all
 * the text. Reading covers the parser and the conversion to a session; writing covers the
 * conversion to a document and its formatting.
 */
#include <nlohmann/json.hpp>
#include <string>

#include "kestro/gui/session/state.hpp"

#include "comparison.hpp"

namespace kestro::bench {
namespace {

using namespace session;

/// This many records bring the file close to its cap of 1 MiB.
constexpr std::size_t kRecordsNearCap = 9000;

SessionState session_with(std::size_t records) {
    SessionState state = SessionState::defaults("editor");
    for (std::size_t i = 0; i < records; ++i) {
        // The record mixes whole and fractional numbers with a string whose quotes must be
        // escaped, so both number and escape handling are exercised.
        const Json record = Json::object({
            {"line", static_cast<double>(i)},
            {"note", "a \"bookmark\" in a long document"},
            {"zoom", 1.25},
        });
        // `extra` must hold an object, since the result of `as_object()` is dereferenced. The
        // index keeps the keys of the records distinct.
        state.extra.as_object()->emplace("document-" + std::to_string(i), record);
    }
    return state;
}

void parse_session(benchmark::State& state, std::size_t records) {
    const std::string text = to_pretty_text(session_with(records).to_json(""));
    for (auto _ : state) {
        benchmark::DoNotOptimize(SessionState::from_json(parse_session_json(text).value(), false));
    }
}

/// As the store writes its file, from a session of its own. Making and freeing the session are not timed.
void write_session(benchmark::State& state, std::size_t records) {
    const SessionState session = session_with(records);
    Json document;
    for (auto _ : state) {
        state.PauseTiming();
        // Drops the previous document while the clock is stopped; otherwise the assignment below
        // would free it on the clock.
        document = Json();
        // The conversion is called on an rvalue and may consume it, so each iteration gets a copy
        // and `session` stays intact.
        SessionState copy = session;
        state.ResumeTiming();
        document = std::move(copy).to_json("");
        benchmark::DoNotOptimize(to_pretty_text(document));
    }
}

const std::string& text_near_cap() {
    static const std::string text = to_pretty_text(session_with(kRecordsNearCap).to_json(""));
    return text;
}

void read_near_cap(benchmark::State& state) {
    parse_session(state, kRecordsNearCap);
}

void write_near_cap(benchmark::State& state) {
    write_session(state, kRecordsNearCap);
}

// The reference is a widely used JSON library, reading and writing the same text.

void library_reads(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::json::parse(text_near_cap()));
    }
}

void library_writes(benchmark::State& state) {
    const nlohmann::json document = nlohmann::json::parse(text_near_cap());
    for (auto _ : state) {
        // Indents by one space a level, so the library also writes text with line breaks.
        benchmark::DoNotOptimize(document.dump(1));
    }
}

const Comparison kRead("reading a session of 1 MB, against a JSON library", 1.0, read_near_cap, library_reads);
const Comparison kWrite("writing a session of 1 MB, against a JSON library", 1.0, write_near_cap, library_writes);
const Scaling kParseSession("parsing a session near the size cap", kRecordsNearCap, parse_session);
const Scaling kWriteSession("writing a session near the size cap", kRecordsNearCap, write_session);

}  // namespace
}  // namespace kestro::bench
