// SPDX-License-Identifier: MIT
#include "generator/finite_field.h"

#include <array>

namespace {

constexpr int MaxOrder = 128;

// The prime p and degree n of q = pⁿ, or none.
std::optional<std::array<int, 2>> PrimePower(int q)
{
    if (q < 2 || q > MaxOrder)
        return std::nullopt;
    int p = 2;
    while (q % p != 0)
        ++p;
    int n = 0;
    for (int rest = q; rest > 1; rest /= p, ++n)
        if (rest % p != 0)
            return std::nullopt;
    return std::array { p, n };
}

std::vector<int> Digits(int element, int p, int n)
{
    std::vector<int> digits(static_cast<std::size_t>(n));
    for (int& digit : digits)
        digit = element % p, element /= p;
    return digits;
}

int FromDigits(const std::vector<int>& digits, int p)
{
    int element = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit)
        element = element * p + *digit;
    return element;
}

// x·e modulo the monic xⁿ + c(x), the digits of `modulus` being c's coefficients; over GF(p)
// itself (n = 1), the generator candidate is the number c.
int TimesX(int element, int modulus, int p, int n)
{
    if (n == 1)
        return element * modulus % p;
    std::vector<int> digits = Digits(element, p, n);
    const int carried = digits.back();
    const std::vector<int> lower = Digits(modulus, p, n);
    for (int i = n - 1; i >= 0; --i) {
        const int shifted = i > 0 ? digits[std::size_t(i - 1)] : 0;
        // xⁿ = −c(x)
        digits[std::size_t(i)] = ((shifted - carried * lower[std::size_t(i)]) % p + p) % p;
    }
    return FromDigits(digits, p);
}

} // namespace

std::optional<TFiniteField> TFiniteField::OfOrder(int q)
{
    const auto primePower = PrimePower(q);
    if (!primePower)
        return std::nullopt;
    const auto [p, n] = *primePower;
    TFiniteField field;
    field.m_order = q;
    field.m_prime = p;
    field.m_sum.resize(std::size_t(q * q));
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b) {
            std::vector<int> digits = Digits(a, p, n);
            const std::vector<int> other = Digits(b, p, n);
            for (std::size_t i = 0; i < digits.size(); ++i)
                digits[i] = (digits[i] + other[i]) % p;
            field.m_sum[std::size_t(a * q + b)] = FromDigits(digits, p);
        }
    field.m_negative.resize(std::size_t(q));
    for (int a = 0; a < q; ++a)
        for (int b = 0; b < q; ++b)
            if (field.Add(a, b) == 0)
                field.m_negative[std::size_t(a)] = b;
    const int start = n == 1 ? 1 : 0;
    for (int modulus = start; modulus < q; ++modulus) {
        std::vector<int> powers { 1 };
        std::vector<int> logarithm(std::size_t(q), -1);
        logarithm[1] = 0;
        int element = 1;
        for (int i = 1; i < q - 1; ++i) {
            element = TimesX(element, modulus, p, n);
            if (element == 0 || logarithm[std::size_t(element)] >= 0)
                break;
            logarithm[std::size_t(element)] = i;
            powers.push_back(element);
        }
        if (int(powers.size()) == q - 1) {
            field.m_power = std::move(powers);
            field.m_logarithm = std::move(logarithm);
            return field;
        }
    }
    return std::nullopt; // unreachable: every GF(q) has a primitive polynomial
}

int TFiniteField::Multiply(int a, int b) const
{
    if (a == 0 || b == 0)
        return 0;
    const int exponent
        = (m_logarithm[std::size_t(a)] + m_logarithm[std::size_t(b)]) % (m_order - 1);
    return m_power[std::size_t(exponent)];
}

int TFiniteField::Inverse(int a) const
{
    return m_power[std::size_t((m_order - 1 - m_logarithm[std::size_t(a)]) % (m_order - 1))];
}
