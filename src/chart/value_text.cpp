/*
 * Builds the label of a figure from a fixed short name, a reference suffix for those that depend
 * on one, and, for titles, the unit. figureTitle extends what figureName returns, so legend and
 * axis texts agree.
 */
#include "chart/value_text.hpp"

#include "text/readout_text.hpp"

namespace kelmora {

std::string figureName(Figure figure, const FigureReferences& references) {
    // Exactly the default reference gives no suffix; 75 gives " (Zo 75)".
    const std::string named = references.named == DEFAULT_REFERENCE_OHMS
                                  ? std::string()
                                  : " (Zo " + compactText(references.named) + ")";
    // Unlike `named`, this suffix is written even when the reference equals the default.
    const std::string other = " (Zo " + compactText(references.other) + ")";
    switch (figure) {
        case Figure::S11Decibel:
            return "S11";
        case Figure::S11Magnitude:
            return "|S11|";
        case Figure::S11Angle:
            return "S11 angle";
        case Figure::ZMagnitude:
            return "|Z|";
        case Figure::ZAngle:
            return "Z angle";
        case Figure::YMagnitude:
            return "|Y|";
        case Figure::YAngle:
            return "Y angle";
        case Figure::Resistance:
            return "R";
        case Figure::Reactance:
            return "X";
        case Figure::Conductance:
            return "G";
        case Figure::Susceptance:
            return "B";
        case Figure::ParallelR:
            return "Rp";
        case Figure::ParallelC:
            return "Cp";
        case Figure::SeriesR:
            return "Rs";
        case Figure::SeriesL:
            return "Ls";
        // Carries no suffix whatever `references.named` holds; Figure::Vswr below shares the name
        // but adds it.
        case Figure::Vswr50:
            return "VSWR";
        case Figure::GammaZoMagnitude:
            return "|Gamma|" + other;
        case Figure::GammaZoAngle:
            return "Gamma angle" + other;
        case Figure::ReturnLoss:
            return "RL" + named;
        case Figure::MismatchLoss:
            return "ML" + named;
        case Figure::Q:
            return "Q";
        case Figure::Vswr:
            return "VSWR" + named;
        case Figure::SeriesC:
            return "Cs";
        case Figure::ParallelL:
            return "Lp";
    }
    // Reached only by a value outside the cases above, as the switch has no default.
    return "";
}

std::string figureTitle(Figure figure, const FigureReferences& references) {
    const std::string_view unit = figureUnit(figure);
    const std::string name = figureName(figure, references);
    // The unit follows any reference suffix, in parentheses of its own. It is a view, so it needs
    // the conversion before it can be joined with `+`.
    return unit.empty() ? name : name + " (" + std::string(unit) + ")";
}

}  // namespace kelmora
