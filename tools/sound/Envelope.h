#pragma once
// Amplitude envelopes: gain 0..1 as a function of time in seconds since the note began.

namespace soundgen {

/// A struck sound: a linear rise over `attack` seconds, then an exponential fall with time
/// constant `decay` seconds; 0 before the strike.
float hit(double t, double attack, double decay);

/// A held sound `length` seconds long: a smooth (raised-cosine) rise over `attack`, a hold and
/// a smooth fall over `release` to 0 at `length`; 0 outside.
float swell(double t, double length, double attack, double release);

}  // namespace soundgen
