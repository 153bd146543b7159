#pragma once
// Rescalers turn a parameter value into a fractional image index for the byte displays and the
// film-strip meters: linear, piecewise linear over breakpoints (one image per breakpoint), and
// piecewise linear over (input, output) points.

#include <vector>

class Rescaler
{
public:
    virtual ~Rescaler() = default;
    virtual double Scale(double x) = 0;

    double m_dInputLow = 0.0;
    double m_dInputHigh = 255.0;
    double m_dOutputLow = 0.0;
    double m_dOutputHigh = 255.0;
};

class UniformRescaler : public Rescaler
{
public:
    // An empty input range maps every value onto the output low end.
    double Scale(double x) override;
};

class NonUniformRescaler : public Rescaler
{
public:
    // No breakpoints, one breakpoint, an empty input range or equal neighbours give the output high
    // end, never a division by zero.
    double Scale(double x) override;
    std::vector<double> m_vecBreakpoints;
};

class NonUniformXYRescaler : public Rescaler
{
public:
    // Uses the input points that have an output point; with none the result is 0.
    double Scale(double x) override;
    std::vector<double> m_vecInputPoints;
    std::vector<double> m_vecOutputPoints;
};
