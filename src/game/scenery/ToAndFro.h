// The timing of a thing that goes to and fro for ever: it rests `restSeconds` at its first end, takes
// `seconds` across, rests at the other end and takes `seconds` back. Times are seconds since the start
// of a round trip; a time before 0 counts as 0.
#pragma once

namespace ToAndFro {

inline float RoundTrip(float seconds, float restSeconds) { return 2 * (seconds + restSeconds); }
/// How far it is from the first end toward the other at that time: 0 to 1, evenly while it moves.
float ShareAt(float time, float seconds, float restSeconds);
/// The end (0 for the first, 1 for the other) at which it rests at that time, or -1 while it moves.
int RestingAt(float time, float seconds, float restSeconds);
/// How long it will stay where it rests at that time; 0 while it moves.
float RestLeft(float time, float seconds, float restSeconds);

} // namespace ToAndFro
