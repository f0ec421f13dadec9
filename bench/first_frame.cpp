// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe for the benchmark: starts a program under the X server of $DISPLAY and watches
// it from outside. Prints the milliseconds from the start until its window (found by its title)
// is mapped, until that window first shows drawn content in a rectangle (at least a given
// number of different colours there), and the program's process id, which it leaves running.
// The rectangle is given in thousandths of the window's width and height.
//
//   first_frame TITLE X Y WIDTH HEIGHT COLOURS PROGRAM [ARGUMENTS...]
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::string windowName(xcb_connection_t *c, xcb_window_t w) {
    auto cookie = xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
    xcb_get_property_reply_t *reply = xcb_get_property_reply(c, cookie, nullptr);
    std::string name;
    if (reply) {
        name.assign(static_cast<const char *>(xcb_get_property_value(reply)),
                    static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return name;
}

bool viewable(xcb_connection_t *c, xcb_window_t w) {
    xcb_get_window_attributes_reply_t *a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return shown;
}

// The top-level window of that title, or 0.
xcb_window_t findWindow(xcb_connection_t *c, xcb_window_t root, const std::string &title) {
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree) return 0;
    xcb_window_t found = 0;
    const xcb_window_t *children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
        if (windowName(c, children[i]) == title) found = children[i];
    std::free(tree);
    return found;
}

// How many different colours the rectangle of the window shows now (thousandths of its size).
std::size_t colours(xcb_connection_t *c, xcb_window_t w, int x, int y, int width, int height) {
    xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    if (!g) return 0;
    x = x * g->width / 1000;
    y = y * g->height / 1000;
    width = std::max(1, width * g->width / 1000);
    height = std::max(1, height * g->height / 1000);
    std::free(g);
    auto cookie = xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, w, static_cast<std::int16_t>(x),
                                static_cast<std::int16_t>(y), static_cast<std::uint16_t>(width),
                                static_cast<std::uint16_t>(height), ~0u);
    xcb_get_image_reply_t *image = xcb_get_image_reply(c, cookie, nullptr);
    if (!image) return 0;
    std::set<std::uint32_t> seen;
    const auto *data = xcb_get_image_data(image);
    const int length = xcb_get_image_data_length(image);
    for (int i = 0; i + 3 < length; i += 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, data + i, 4);
        seen.insert(pixel & 0xffffffu);
    }
    std::free(image);
    return seen.size();
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 8) {
        std::fprintf(stderr, "usage: %s TITLE X Y WIDTH HEIGHT COLOURS PROGRAM [ARGS...]\n",
                     argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]);
    const int width = std::atoi(argv[4]), height = std::atoi(argv[5]);
    const std::size_t wanted = static_cast<std::size_t>(std::atoi(argv[6]));

    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "first_frame: no X server\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[7], argv + 7);
        _exit(127);
    }
    xcb_window_t window = 0;
    double mapped = -1, drawn = -1;
    while (drawn < 0 && since(start) < 30000) {
        if (!window) window = findWindow(c, root, title);
        if (window && mapped < 0 && viewable(c, window)) mapped = since(start);
        if (mapped >= 0 && colours(c, window, x, y, width, height) >= wanted) drawn = since(start);
    }
    std::printf("%.1f %.1f %d\n", mapped, drawn, static_cast<int>(pid));
    xcb_disconnect(c);
    return drawn < 0 ? 1 : 0;
}
