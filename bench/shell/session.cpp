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
        const Json record = Json::object({
            {"line", static_cast<double>(i)},
            {"note", "a \"bookmark\" in a long document"},
            {"zoom", 1.25},
        });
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

void write_session(benchmark::State& state, std::size_t records) {
    const SessionState session = session_with(records);
    for (auto _ : state) {
        benchmark::DoNotOptimize(to_pretty_text(session.to_json("")));
    }
}

const Scaling kParseSession("parsing a session near the size cap", kRecordsNearCap, parse_session);
const Scaling kWriteSession("writing a session near the size cap", kRecordsNearCap, write_session);

}  // namespace
}  // namespace kestro::bench
