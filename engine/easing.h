#pragma once

// Easing curves: progress t in 0..1 to eased progress, 0 at t = 0 and exactly 1 at t = 1. Back and
// elastic curves leave 0..1 on the way.
namespace engine::easing {

inline constexpr double back_overshoot = 1.70158;

// Power curves; a rate that is not positive acts as 1 (linear).
double in(double t, double rate);
double out(double t, double rate);
double in_out(double t, double rate);

double sine_in(double t);
double sine_out(double t);
double sine_in_out(double t);

double back_in(double t);
double back_out(double t);
double back_in_out(double t);

double bounce_in(double t);
double bounce_out(double t);
double bounce_in_out(double t);

// Period in units of the whole duration.
double elastic_in(double t, double period = 0.3);
double elastic_out(double t, double period = 0.3);

}  // namespace engine::easing
