#include "Rescaler.h"

#include <algorithm>

double UniformRescaler::Scale(double x)
{
    const double range = m_dInputHigh - m_dInputLow;
    if (range == 0.0)
        return m_dOutputLow;
    return m_dOutputLow + (x - m_dInputLow) * (m_dOutputHigh - m_dOutputLow) / range;
}

double NonUniformRescaler::Scale(double x)
{
    const std::vector<double>& b = m_vecBreakpoints;
    const size_t n = b.size();
    if (n <= 1)
        return m_dOutputHigh;
    const double range = m_dInputHigh - m_dInputLow;
    if (range == 0.0)
        return m_dOutputHigh;
    const double step = m_dOutputHigh / double(n);
    const double xs = (x - m_dInputLow) * (b[n - 1] - b[0]) / range + b[0];
    for (size_t i = 1; i < n; ++i)
        if (b[i - 1] <= xs && xs < b[i])
            return (double(i - 1) + (xs - b[i - 1]) / (b[i] - b[i - 1])) * step;
    return m_dOutputHigh;
}

double NonUniformXYRescaler::Scale(double x)
{
    const size_t n = std::min(m_vecInputPoints.size(), m_vecOutputPoints.size());
    if (n == 0)
        return 0.0;
    const std::vector<double>& X = m_vecInputPoints;
    const std::vector<double>& Y = m_vecOutputPoints;
    for (size_t i = 0; i + 1 < n; ++i)
        if (X[i] <= x && x < X[i + 1])
            return Y[i] + (Y[i + 1] - Y[i]) * (x - X[i]) / (X[i + 1] - X[i]);
    return Y[n - 1];
}
