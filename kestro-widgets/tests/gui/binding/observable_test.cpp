/*
 * Pins down when observables and computed values tell their subscribers, in which order and with
 * which old and new values. Subscribers write each event as a short line to a log, and the log is
 * compared whole, so an event too many fails a test just as a missing one does. Batches delay
 * value changes until the outermost one ends; computed values listen to their dependencies and
 * announce a result when it differs.
 */
#include "kestro/gui/binding/observable.hpp"

#include <gtest/gtest.h>

#include "kestro/base/number_text.hpp"
#include "kestro/base/numbers.hpp"
#include "kestro/gui/binding/computed.hpp"
#include "kestro/testing/misuse_message.hpp"

namespace kestro::binding {
namespace {

using Log = std::vector<std::string>;
using Change = ChangeEvent<double>;

/// Writes "1>2", "1>2 batch" or, for a change of the error, "1!message".
Subscriber<double> logger(Log& log) {
    // The log is captured by reference and has to outlive the subscription.
    return [&log](const Change& change) {
        const std::string what =
            change.kind == ChangeKind::Set ? ">" + format_shortest(change.new_value) : "!" + change.error.value_or("");
        log.push_back(format_shortest(change.old_value) + what + (change.origin ? " " + *change.origin : ""));
    };
}

// Minus zero and NaN both pass, since neither is less than zero.
std::optional<std::string> not_negative(double value) {
    return value < 0 ? std::optional<std::string>("negative") : std::nullopt;
}

void fail(const Change& /*change*/) {
    throw std::runtime_error("subscriber failed");
}

class Binding : public testing::Test {
protected:
    Binding() { number.add_validator(not_negative); }

    Observable<double> number{0.0};
    Log log;
};

// Minus zero equals the initial value and is not announced. Setting 1 again after a refusal
// announces just the cleared error, "1!", and a further 1 nothing. NaN differs from itself, so it
// is announced twice. The version rises once for each of the six events.
TEST_F(Binding, AnnouncesOnlyWhatChanges) {
    number.subscribe(logger(log));
    number.set(-0.0);
    number.set(1);
    EXPECT_EQ(number.try_set(-1).error().message, "negative");
    EXPECT_FALSE(number.is_valid());
    number.set(1);
    number.set(1);
    EXPECT_EQ(test::misuse_message([&] { number.set(-2); }), "ValidationError: negative");
    number.set(kNaN);
    number.set(kNaN);
    EXPECT_EQ(log, (Log{"0>1", "1!negative", "1!", "1!negative", "1>NaN", "NaN>NaN"}));
    EXPECT_EQ(number.version(), 6U);
    EXPECT_TRUE(number.is_valid());
}

// The new validator is run on the current value at once, without an event or a new version. For -1
// both object, and the one added first supplies the message.
TEST_F(Binding, ANewValidatorJudgesSilentlyAndTheFirstObjectionWins) {
    number.subscribe(logger(log));
    number.add_validator([](double) { return "never"; });
    EXPECT_EQ(number.error(), "never");
    EXPECT_EQ(number.version(), 0U);
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(number.try_set(-1).error().message, "negative");
}

TEST_F(Binding, SubscribersMaySetSubscribeAndUnsubscribeInMidRound) {
    Log removed;
    Log added;
    std::vector<Subscription> doomed;
    // Both handles are in the vector by the time this runs, so the subscriber removes itself and
    // the next one in the middle of a round. The nested set waits for the round to end: the log
    // hears 0>1 before 1>2, and the newcomer starts with 1>2.
    doomed.push_back(number.subscribe([&](const Change&) {
        for (Subscription& subscription : doomed) {
            subscription.unsubscribe();
        }
        number.subscribe(logger(added));
        number.set(2);
    }));
    doomed.push_back(number.subscribe(logger(removed)));
    number.subscribe(logger(log));
    number.set(1);
    number.set(3);
    EXPECT_EQ(log, (Log{"0>1", "1>2", "2>3"}));
    EXPECT_EQ(added, (Log{"1>2", "2>3"}));
    EXPECT_EQ(removed, Log{});
    EXPECT_TRUE(doomed[0].done());
}

TEST_F(Binding, ASubscriberMayDestroyTheLastHandle) {
    auto owner = std::make_unique<Observable<double>>(0.0);
    // The observable disappears during its own set call. The round must still reach the second
    // subscriber, and its handle can be used afterwards.
    owner->subscribe([&](const Change&) { owner.reset(); });
    Subscription outliving = owner->subscribe(logger(log));
    owner->set(1);
    outliving.unsubscribe();
    EXPECT_EQ(log, Log{"0>1"});
}

TEST_F(Binding, ALoopIsCutOffAfterAHundredRounds) {
    number.subscribe(logger(log));
    // Each round asks for another. A hundred are announced, up to 99>100, and then 101 is stored
    // without being announced. The later set to 0 adds entry 101 and shows that the observable
    // still works.
    Subscription loop = number.subscribe([&](const Change& change) { number.set(change.new_value + 1); });
    try {
        number.set(1);
        ADD_FAILURE() << "the loop ended";
    } catch (const BindingLoopError& error) {
        EXPECT_STREQ(error.what(), R"(BindingLoopError: "" subscribers kept changing it for 100 rounds)");
    }
    loop.unsubscribe();
    number.set(0);
    EXPECT_EQ(log.size(), 101U);
    EXPECT_EQ(log.back(), "101>0");
}

// The value stays at 1 after the exception, and the next set notifies normally, so the throw does
// not leave the observable stuck in its round.
TEST_F(Binding, SurvivesASubscriberThatThrows) {
    number.subscribe(logger(log));
    Subscription faulty = number.subscribe(fail);
    EXPECT_THROW(number.set(1), std::runtime_error);
    faulty.unsubscribe();
    number.set(2);
    EXPECT_EQ(log, (Log{"0>1", "1>2"}));
}

TEST_F(Binding, ADisposedObservableIsRefused) {
    const Observable<double> named(0, "speed");
    named.dispose();
    EXPECT_EQ(test::misuse_message([&] { named.set(1); }), R"(observable "speed" is disposed)");
    EXPECT_EQ(test::misuse_message([&] { named.subscribe(fail); }), R"(observable "speed" is disposed)");
}

TEST_F(Binding, TheOutermostBatchCoalescesInOrder) {
    const Observable<double> other(10);
    const Observable<double> restored(20);
    // The list copies the handles, but the copies share state with the originals, so these
    // subscriptions hear the changes made below.
    for (const auto& observable : {number, other, restored}) {
        observable.subscribe(logger(log));
    }
    // The inner batch does not flush when it ends, so 1 and 2 merge into 0>2. Events follow the
    // order of the first change, and "restored" is silent because it is back at 20. A refusal is
    // announced at once, which puts it first in the log.
    batch([&] {
        other.set(11);
        batch([&] { number.set(1); });
        EXPECT_TRUE(in_batch());
        EXPECT_FALSE(number.try_set(-1));
        number.set(2);
        restored.set(21);
        restored.set(20);
    });
    batch([&] { number.set(3); });
    EXPECT_EQ(log, (Log{"1!negative", "10>11 batch", "0>2 batch", "2>3 batch"}));
}

TEST_F(Binding, ABatchFlushesEverythingDespiteFailures) {
    const Observable<double> faulty(0);
    faulty.subscribe(fail);
    number.subscribe(logger(log));
    // The body throws after both changes, and flushing then throws in a subscriber as well. The
    // remaining observable is still announced, and the body's exception is the one that gets out.
    const auto changes = [&] {
        faulty.set(1);
        number.set(1);
        misuse("first");
    };
    EXPECT_EQ(test::misuse_message([&] { batch(changes); }), "first");
    EXPECT_FALSE(in_batch());
    EXPECT_EQ(log, Log{"0>1 batch"});
}

TEST_F(Binding, AChangeDuringTheFlushJoinsTheOneThatIsDue) {
    const Observable<double> earlier(0);
    // This runs during the flush, when the number's own change from 0 to 1 is still waiting. The
    // new value joins it, giving one event from 0 to 2.
    earlier.subscribe([&](const Change&) { number.set(2); });
    number.subscribe(logger(log));
    batch([&] {
        earlier.set(1);
        number.set(1);
    });
    EXPECT_EQ(log, Log{"0>2 batch"});
}

TEST_F(Binding, AComputedValueFollowsItsDependenciesLazily) {
    const Observable<double> limit(5);
    int runs = 0;
    const Computed<double> capped({Dependency::of(number), Dependency::of(limit)}, [&] {
        ++runs;
        return std::min(number.get(), limit.get());
    });
    capped.subscribe(logger(log));
    number.set(7);
    number.set(8);
    limit.set(6);
    EXPECT_EQ(capped.get(), 6);
    // One run at the start and one after each of the three sets; get adds none, as nothing has
    // changed since. The set to 8 gives 5 again and so is not announced.
    EXPECT_EQ(runs, 4);
    // Reading inside the batch computes the current result, 1, but subscribers hear just the step
    // from 6 to 2 at the end.
    batch([&] {
        number.set(1);
        EXPECT_EQ(capped.get(), 1);
        EXPECT_FALSE(number.try_set(-1));  // reaches the computed value inside the batch
        number.set(2);
    });
    EXPECT_EQ(log, (Log{"0>5", "5>6", "6>2 batch"}));
}

// With 0 and 1 there is no value yet, so get is a misuse. Success at 2 is the first value and is
// not announced. Later failures, returned or thrown, replace the error but keep 2, so the next
// event reads 2>3.
TEST_F(Binding, AFailingComputationIsSilentAndKeepsTheLastValue) {
    const Computed<double> picky({Dependency::of(number)}, [&]() -> Result<double> {
        require(number.get() != 9, "nine");
        return number.get() < 2 ? failure("small") : Result<double>(number.get());
    });
    picky.subscribe(logger(log));
    number.set(1);
    EXPECT_EQ(test::misuse_message([&] { return picky.get(); }), "computed has no value (initial compute failed)");
    number.set(2);
    number.set(1);
    EXPECT_EQ(picky.error(), "small");
    number.set(9);
    EXPECT_EQ(picky.error(), "compute panicked");
    EXPECT_EQ(picky.get(), 2);
    number.set(3);
    EXPECT_EQ(picky.error(), std::nullopt);
    EXPECT_EQ(log, Log{"2>3"});
}

TEST_F(Binding, DependenciesDoNotKeepAComputedValueAlive) {
    // The temporary is destroyed at the end of this statement, and its dependency must not hold on
    // to it.
    Computed<double>({Dependency::of(number)}, [&] { return number.get(); }).subscribe(logger(log));
    number.set(1);
    EXPECT_EQ(log, Log{});
}

}  // namespace
}  // namespace kestro::binding
