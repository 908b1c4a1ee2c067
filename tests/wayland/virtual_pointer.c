// A pointer of its own in a wlroots compositor's seat, driven from standard
// input one command a line:
//   move X Y W H   the pointer to (X, Y) of an output area W x H
//   press          the left button down
//   release        the left button up
// Each command is answered with "ok" once the compositor has taken it.

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

#include <linux/input-event-codes.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

// Filled in by global_added while main waits in its first roundtrip. A member still NULL after
// that means the compositor did not announce that interface.
struct globals {
    struct wl_seat* seat;
    struct zwlr_virtual_pointer_manager_v1* manager;
};

static void global_added(void* data, struct wl_registry* registry, uint32_t name,
                         const char* interface, uint32_t version) {
    struct globals* found = data;
    (void)version;
    // The first seat announced is kept; a later one fails this test and matches nothing below.
    if (strcmp(interface, wl_seat_interface.name) == 0 && found->seat == NULL) {
        found->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    } else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        found->manager =
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    }
}

// Nothing to do here, but libwayland aborts when an event arrives for a NULL listener entry, so
// the handler has to exist.
static void global_removed(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global_added, global_removed};

// Milliseconds on the monotonic clock: 12 s and 345678901 ns give 12345. The cast wraps after
// about 49.7 days, so only differences between two stamps mean anything.
static uint32_t now_ms(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "no Wayland display\n");
        return 1;
    }
    struct globals found = {NULL, NULL};
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &found);
    // Binding happens inside this call: it returns once the compositor has answered, and by then
    // global_added has run for each global it announced.
    wl_display_roundtrip(display);
    if (found.manager == NULL || found.seat == NULL) {
        fprintf(stderr, "the compositor offers no virtual pointer\n");
        return 1;
    }
    struct zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(found.manager, found.seat);

    char line[128];
    // Into a pipe, stdout would be fully buffered, and a driver waiting for "ok" before its next
    // command would wait forever.
    setvbuf(stdout, NULL, _IOLBF, 0);
    while (fgets(line, sizeof line, stdin) != NULL) {
        unsigned x, y, width, height;
        // All four numbers must be read: "move 400 300 800 600" goes to the middle of the area,
        // while "move 400 300 800" yields 3 and ends as an unknown command.
        if (sscanf(line, "move %u %u %u %u", &x, &y, &width, &height) == 4) {
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now_ms(), x, y, width, height);
        } else if (strncmp(line, "press", 5) == 0) {
            zwlr_virtual_pointer_v1_button(pointer, now_ms(), BTN_LEFT,
                                           WL_POINTER_BUTTON_STATE_PRESSED);
        } else if (strncmp(line, "release", 7) == 0) {
            zwlr_virtual_pointer_v1_button(pointer, now_ms(), BTN_LEFT,
                                           WL_POINTER_BUTTON_STATE_RELEASED);
        } else {
            fprintf(stderr, "unknown command: %s", line);
            return 2;
        }
        // The frame closes the group of pointer events, so the motion or button before it is taken
        // as one complete step.
        zwlr_virtual_pointer_v1_frame(pointer);
        // Sends the buffered requests and waits until the compositor has processed them, which is
        // what lets "ok" promise that the command was taken. A protocol error also comes back as a
        // negative result.
        if (wl_display_roundtrip(display) < 0) {
            fprintf(stderr, "the compositor went away\n");
            return 1;
        }
        puts("ok");
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_disconnect(display);
    return 0;
}
