// Where a window of the game opens.
#include "ui/placement.h"

#include <QRegion>

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

namespace ui {

namespace {

qint64 area(const QRect &rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

qint64 overlap(const QRect &a, const QRect &b)
{
    return area(a.intersected(b));
}

// What a window should not cover: the main window (unless its own place
// lies over it) and the other windows.
struct Obstacles {
    QRect mainWindow;
    bool avoidMainWindow = true;
    QList<QRect> windows;

    qint64 mainWindowCovered(const QRect &frame) const { return avoidMainWindow ? overlap(frame, mainWindow) : 0; }

    qint64 windowsCovered(const QRect &frame) const
    {
        qint64 covered = 0;
        for (const QRect &window : windows)
            covered += overlap(frame, window);
        return covered;
    }

    bool leaveFree(const QRect &frame) const { return mainWindowCovered(frame) == 0 && windowsCovered(frame) == 0; }

    QList<QRect> all() const { return avoidMainWindow ? windows + QList<QRect>{mainWindow} : windows; }
};

std::optional<QRect> screenHolding(const QRect &frame, const QList<QRect> &screens)
{
    for (const QRect &screen : screens)
        if (screen.contains(frame)) return screen;
    return std::nullopt;
}

// `frame` made as wide and tall as `wanted` allows, as far as the screen and
// the obstacles leave room: across away from the edge it keeps (rightward
// keeps its left edge), and downward.
QRect grown(QRect frame, bool rightward, QSize wanted, const QRect &screen, const QList<QRect> &obstacles)
{
    int across = rightward ? screen.right() - frame.left() + 1 : frame.right() - screen.left() + 1;
    for (const QRect &o : obstacles) {
        if (o.top() > frame.bottom() || o.bottom() < frame.top()) continue;
        if (rightward && o.left() > frame.right()) across = std::min(across, o.left() - frame.left());
        if (!rightward && o.right() < frame.left()) across = std::min(across, frame.right() - o.right());
    }
    const int width = std::max(frame.width(), std::min(wanted.width(), across));
    if (rightward)
        frame.setWidth(width);
    else
        frame.setLeft(frame.right() - width + 1);

    int down = screen.bottom() - frame.top() + 1;
    for (const QRect &o : obstacles)
        if (o.left() <= frame.right() && o.right() >= frame.left() && o.top() > frame.bottom())
            down = std::min(down, o.top() - frame.top());
    frame.setHeight(std::max(frame.height(), std::min(wanted.height(), down)));
    return frame;
}

// A frame of `size` at `place`, shrunk no further, kept at the corner that
// faces the main window.
QRect seedAt(const QRect &place, QSize size, bool rightward)
{
    QRect seed(place.topLeft(), size);
    if (!rightward) seed.moveRight(place.right());
    return seed;
}

int distance(const QRect &a, const QRect &b)
{
    const int top = std::abs(a.top() - b.top());
    return top + std::min(std::abs(a.left() - b.left()), std::abs(a.right() - b.right()));
}

// Left edges worth trying for a frame `width` wide on `screen`: flush with
// and a gap away from every edge there is, and the wanted places.
QList<int> edgesAcross(const QRect &screen, int width, const QList<QRect> &near, int gap)
{
    QList<int> edges{screen.left(), screen.right() + 1 - width};
    for (const QRect &r : near)
        edges << r.left() << r.right() + 1 - width << r.right() + 1 << r.left() - width << r.right() + 1 + gap
              << r.left() - gap - width;
    QList<int> kept;
    for (int edge : std::as_const(edges))
        kept << std::clamp(edge, screen.left(), std::max(screen.left(), screen.right() + 1 - width));
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    return kept;
}

// `rect` with its x and y axes exchanged.
QRect swapAxes(const QRect &rect)
{
    return {rect.top(), rect.left(), rect.height(), rect.width()};
}

// Top edges worth trying for a frame `height` tall: edgesAcross turned.
QList<int> edgesDown(const QRect &screen, int height, const QList<QRect> &near, int gap)
{
    QList<QRect> turned;
    for (const QRect &r : near)
        turned << swapAxes(r);
    return edgesAcross(swapAxes(screen), height, turned, gap);
}

constexpr int Gap = 20;

} // namespace

QRect mirrored(const QRect &frame, const QRect &mainWindow)
{
    QRect mirror = frame;
    mirror.moveLeft(mainWindow.left() + mainWindow.right() - frame.right());
    return mirror;
}

bool showsWhole(const QRect &frame, const QMargins &margins, const QList<QRect> &screens)
{
    QRegion outside(frame);
    for (const QRect &screen : screens)
        outside -= screen;
    return outside.isEmpty() && screenHolding(frame.marginsRemoved(margins), screens).has_value();
}

QRect placeWindow(const PlaceRequest &request)
{
    const QRect &wanted = request.wanted;
    const QSize minimum = request.minimum.isEmpty() ? wanted.size() : request.minimum.boundedTo(wanted.size());
    const Obstacles obstacles{request.mainWindow, !wanted.intersects(request.mainWindow), request.windows};
    const QRect places[] = {wanted, mirrored(wanted, request.mainWindow)};

    for (const QRect &place : places)
        if (showsWhole(place, request.frame, request.screens) && obstacles.leaveFree(place)) return place;

    for (const QRect &place : places) {
        const bool rightward = place.center().x() >= request.mainWindow.center().x();
        const QRect seed = seedAt(place, minimum, rightward);
        const auto screen = screenHolding(seed, request.screens);
        if (screen && obstacles.leaveFree(seed)) return grown(seed, rightward, wanted.size(), *screen, obstacles.all());
    }

    // Everywhere else: first where it covers nothing, as large and as near
    // as can be; then where it covers least.
    QList<QRect> near = request.windows;
    near << request.mainWindow << wanted << places[1];
    using Cost = std::tuple<qint64, qint64, qint64, int>;
    std::optional<std::pair<Cost, QRect>> best;
    const auto consider = [&](const QRect &frame) {
        const Cost cost{obstacles.mainWindowCovered(frame), obstacles.windowsCovered(frame), area(wanted) - area(frame),
                        distance(frame, wanted)};
        if (!best || cost < best->first) best = {cost, frame};
    };
    for (const QRect &screen : request.screens) {
        const QList<int> lefts = edgesAcross(screen, minimum.width(), near, Gap);
        const QList<int> tops = edgesDown(screen, minimum.height(), near, Gap);
        for (int left : lefts) {
            for (int top : tops) {
                const QRect seed(QPoint(left, top), minimum);
                if (!screen.contains(seed)) continue;
                if (!obstacles.leaveFree(seed)) {
                    consider(seed);
                    continue;
                }
                consider(grown(seed, true, wanted.size(), screen, obstacles.all()));
                consider(grown(seed, false, wanted.size(), screen, obstacles.all()));
            }
        }
    }
    return best ? best->second : wanted;
}

} // namespace ui
