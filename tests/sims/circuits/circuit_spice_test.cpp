// SPDX-License-Identifier: GPL-3.0-or-later
// The solver against a real circuit simulator: random boards are written as SPICE netlists
// (batteries as ideal sources, every other place as a resistor of its resistance), solved by
// ngspice's operating-point analysis, and every element's voltage and current compared.
#include "sims/circuits/circuit_solver.h"

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace circuits;

namespace {

// SPICE requires the reference node to be called 0, so the bottom rail keeps that name on every
// board; the other nodes carry the board's number, as in b3_2.
QString node(int board, int n) {
    return n == 0 ? QStringLiteral("0") : QStringLiteral("b%1_%2").arg(board).arg(n);
}

// The element named for place p of board i in the netlist.
QString element(int board, int place, bool battery) {
    // The first letter decides what SPICE makes of a line: v is a voltage source, r a resistor.
    // Names stay in lower case to suit the pattern that reads the results back.
    return QStringLiteral("%1b%2_%3").arg(battery ? "v" : "r").arg(board).arg(place);
}

// Draws from the caller's generator, so each call moves the sequence on and a board depends on all
// those drawn before it.
Board randomBoard(std::mt19937 &random) {
    static constexpr std::array<std::int16_t, 8> codes = {1, -1, 2, -2, 3, -3, 4, 5};
    std::uniform_int_distribution<std::size_t> pick(0, codes.size() - 1);
    // Mostly boards a child can build (two batteries at most); now and then a third battery,
    // as only a damaged settings file can bring.
    const int most = std::uniform_int_distribution<int>(0, 9)(random) == 0 ? 3 : 2;
    Board b{};
    int batteries = 0;
    for (int p = 1; p <= placeCount; ++p) {
        std::int16_t c = codes[pick(random)];
        // The count rises only for battery codes, because the right side of && is skipped for the
        // rest. A battery over the limit becomes a wire, so with a limit of 2 the third one drawn
        // is replaced.
        if (kindOf(c) == ElementKind::Battery && ++batteries > most) c = code::wire;
        b[static_cast<std::size_t>(p)] = c;
    }
    return b;
}

// The ran flag starts false, so each early return from runSpice reports a failed run without
// setting anything.
struct SpiceResult {
    bool ran = false;
    QString output;
    QMap<QString, double> values; // "v(b3_2)", "i(vb3_1)"
};

SpiceResult runSpice(const QString &netlist) {
    SpiceResult r;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("boards.cir"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return r;
    file.write(netlist.toUtf8());
    // Closing flushes the netlist to disk before the other process reads it.
    file.close();
    QProcess spice;
    spice.start(QStringLiteral("ngspice"), {QStringLiteral("-b"), path});
    // False when ngspice could not start or took more than a minute; the process object then ends
    // it on leaving.
    if (!spice.waitForFinished(60000)) return r;
    r.output = QString::fromUtf8(spice.readAllStandardOutput() + spice.readAllStandardError());
    // Multiline mode lets ^ match at every line of the output. A line such as "v(b3_2) = 1.5"
    // yields the key v(b3_2) and the value 1.5, and lines of other shapes are passed over.
    static const QRegularExpression line(QStringLiteral(R"(^\s*([vi]\([a-z0-9_]+\))\s*=\s*(\S+))"),
                                         QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(r.output); it.hasNext();) {
        const auto m = it.next();
        r.values.insert(m.captured(1), m.captured(2).toDouble());
    }
    // Only a crash counts as not having run. The exit code is left out, since a board without an
    // operating point is recognised by its missing values.
    r.ran = spice.exitStatus() == QProcess::NormalExit;
    return r;
}

// A netlist for one board; printed gets every node and source to read back.
QString netlistFor(int i, const Board &b, QStringList &printed) {
    QString text;
    QTextStream out(&text);
    // Counts the batteries in place order, starting from 1, because a battery's exact voltage
    // depends on which one it is: the second is a hair weaker.
    int k = 0;
    for (int p = 1; p <= placeCount; ++p) {
        const std::int16_t c = b[static_cast<std::size_t>(p)];
        const bool battery = kindOf(c) == ElementKind::Battery;
        // Start node first, then end node, so that ngspice's voltages and source currents have the
        // same sign as the solver's.
        out << element(i, p, battery) << ' ' << node(i, startNode(p)) << ' ' << node(i, endNode(p))
            << ' ';
        if (battery) {
            // Seventeen significant digits carry a double over without loss, which the tiny
            // difference between two batteries needs.
            out << "DC " << QString::number(batteryVoltage(++k, c), 'g', 17) << '\n';
            // Only source currents are asked for; a resistor's current is worked out later from
            // its voltage.
            printed << QStringLiteral("i(%1)").arg(element(i, p, true));
        } else {
            out << QString::number(resistanceOf(c), 'g', 17) << '\n';
        }
    }
    for (int n = 1; n <= 5; ++n)
        printed << QStringLiteral("v(%1)").arg(node(i, n));
    return text;
}

// A value that was not printed also comes back as 0, so the caller first makes sure that ngspice
// found an operating point.
double nodeVoltage(const SpiceResult &r, int board, int n) {
    return n == 0 ? 0.0 : r.values.value(QStringLiteral("v(%1)").arg(node(board, n)));
}

// The tolerance is 0.001 or a thousandth of the value, whichever is larger: 0.001 for 0.5 V, but
// 7.5 for a short circuit of 7500 A. The largest error seen is kept in worst as a share of the
// tolerance, so above 1 means a failed comparison.
bool close(double spice, double ours, double &worst) {
    const double error = std::fabs(spice - ours);
    const double allowed = std::max(1e-3, 1e-3 * std::fabs(spice));
    worst = std::max(worst, error / allowed);
    return error <= allowed;
}

} // namespace

TEST(CircuitSolverAgainstSpice, RandomBoardsAgree) {
    if (QStandardPaths::findExecutable(QStringLiteral("ngspice")).isEmpty())
        GTEST_SKIP() << "ngspice is not installed (Debian package ngspice); the solver was not "
                        "compared with a circuit simulator";

    // A fixed seed brings the same boards on every run, so the board number in a failure message
    // can be found again. Another standard library may draw different boards from it.
    std::mt19937 random(20261222);
    constexpr int boards = 300;
    int singular = 0;
    double worst = 0.0;
    for (int i = 0; i < boards; ++i) {
        const Board b = randomBoard(random);
        QStringList printed;
        // SPICE takes the first line as a title whatever it holds; without one, the first element
        // would be lost.
        QString text = QStringLiteral("* quorvil board\n") + netlistFor(i, b, printed);
        // ngspice prints few digits unless numdgt is raised, too few for comparing small
        // differences. The op command has to come before print, which reads its results.
        text += QStringLiteral(".control\nset numdgt=15\nop\nprint ") + printed.join(' ') +
                QStringLiteral("\n.endc\n.end\n");
        const SpiceResult r = runSpice(text);
        ASSERT_TRUE(r.ran) << r.output.toStdString();
        const Solution s = solve(b);
        // Batteries that close a loop of their own leave no operating point.
        if (!r.values.contains(QStringLiteral("v(%1)").arg(node(i, 1)))) {
            EXPECT_TRUE(s.singular) << "board " << i << ": ngspice found no operating point";
            ++singular;
            // There are no values to compare the places with.
            continue;
        }
        EXPECT_FALSE(s.singular) << "board " << i;
        for (int p = 1; p <= placeCount; ++p) {
            const auto pi = static_cast<std::size_t>(p);
            const double v = nodeVoltage(r, i, startNode(p)) - nodeVoltage(r, i, endNode(p));
            const bool battery = kindOf(b[pi]) == ElementKind::Battery;
            // A battery has no resistance to divide by, so its current is read from ngspice; for
            // other places Ohm's law gives it.
            const double current =
                battery ? r.values.value(QStringLiteral("i(%1)").arg(element(i, p, true)))
                        : v / resistanceOf(b[pi]);
            EXPECT_TRUE(close(v, s.voltage[pi], worst))
                << "board " << i << " place " << p << ": voltage " << s.voltage[pi] << ", ngspice "
                << v;
            // The raw solvedCurrent is compared, as current has its trickles cleared to zero while
            // ngspice reports them.
            EXPECT_TRUE(close(current, s.solvedCurrent[pi], worst))
                << "board " << i << " place " << p << ": current " << s.solvedCurrent[pi]
                << ", ngspice " << current;
        }
    }
    RecordProperty("worstErrorShareOfTolerance", std::to_string(worst));
    std::printf("%d boards agree with ngspice (%d singular); the largest difference is %.3g of "
                "the tolerance\n",
                boards - singular, singular, worst);
}
