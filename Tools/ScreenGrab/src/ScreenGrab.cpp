// Writes the contents of the X window with the given title as a PNG and prints one line:
//   screenshot <file> <width>x<height>, <n> pixels differ from the top-left pixel
//
//   peltoset_screengrab --title <window title> --out <file.png> [--wait <seconds>] [--click <x>,<y>]
//
// DISPLAY names the display. The window is looked for until it is mapped or the wait is over.
// With --click, a left press and release at that point of the window come first, and the picture
// is taken a second later.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{
// The window's name as its bytes (STRING or UTF8_STRING alike).
std::string WindowName(Display* display, Window window)
{
    XTextProperty property{};
    if (!XGetWMName(display, window, &property) || !property.value)
        return std::string();
    std::string name;
    if (property.format == 8)
        name.assign(reinterpret_cast<const char*>(property.value), property.nitems);
    XFree(property.value);
    return name;
}

Window FindWindow(Display* display, Window window, const std::string& title)
{
    {
        const bool match = WindowName(display, window) == title;
        if (match)
        {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable)
                return window;
        }
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = FindWindow(display, children[i], title);
    if (children)
        XFree(children);
    return found;
}

int Shift(unsigned long mask)
{
    int shift = 0;
    while (mask && !(mask & 1))
        mask >>= 1, ++shift;
    return shift;
}

bool WritePNG(const std::string& path, int width, int height, const std::vector<unsigned char>& rgb)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, const_cast<png_bytep>(&rgb[size_t(y) * size_t(width) * 3]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}
}  // namespace

int main(int argc, char** argv)
{
    std::string title, out;
    double wait = 10.0;
    bool click = false;
    int clickX = 0, clickY = 0;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        if (std::strcmp(argv[i], "--title") == 0)
            title = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0)
            out = argv[i + 1];
        else if (std::strcmp(argv[i], "--wait") == 0)
            wait = std::atof(argv[i + 1]);
        else if (std::strcmp(argv[i], "--click") == 0)
            click = std::sscanf(argv[i + 1], "%d,%d", &clickX, &clickY) == 2;
    }
    if (title.empty() || out.empty())
    {
        std::fprintf(stderr, "usage: peltoset_screengrab --title <window title> --out <file.png> [--wait <s>] [--click <x>,<y>]\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        std::fprintf(stderr, "peltoset_screengrab: cannot open the display\n");
        return 1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wait);
    Window window = 0;
    while (!(window = FindWindow(display, DefaultRootWindow(display), title)) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!window)
    {
        std::fprintf(stderr, "peltoset_screengrab: no window \"%s\" is shown\n", title.c_str());
        XCloseDisplay(display);
        return 1;
    }
    if (click)
    {
        // The pointer moves there first: the toolkit takes a press at the last pointer position.
        XEvent motion{};
        motion.xmotion.type = MotionNotify;
        motion.xmotion.display = display;
        motion.xmotion.window = window;
        motion.xmotion.root = DefaultRootWindow(display);
        motion.xmotion.x = clickX;
        motion.xmotion.y = clickY;
        motion.xmotion.same_screen = True;
        XSendEvent(display, window, True, PointerMotionMask, &motion);
        XFlush(display);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        for (int type : {ButtonPress, ButtonRelease})
        {
            XEvent event{};
            event.xbutton.type = type;
            event.xbutton.display = display;
            event.xbutton.window = window;
            event.xbutton.root = DefaultRootWindow(display);
            event.xbutton.x = clickX;
            event.xbutton.y = clickY;
            event.xbutton.button = Button1;
            event.xbutton.same_screen = True;
            event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
            XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
            XFlush(display);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                              AllPlanes, ZPixmap);
    if (!image)
    {
        std::fprintf(stderr, "peltoset_screengrab: the window's contents cannot be read\n");
        XCloseDisplay(display);
        return 1;
    }
    const int width = attributes.width, height = attributes.height;
    const int rs = Shift(image->red_mask), gs = Shift(image->green_mask), bs = Shift(image->blue_mask);
    std::vector<unsigned char> rgb(size_t(width) * size_t(height) * 3);
    long differing = 0;
    unsigned long corner = XGetPixel(image, 0, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const unsigned long pixel = XGetPixel(image, x, y);
            unsigned char* p = &rgb[(size_t(y) * size_t(width) + size_t(x)) * 3];
            p[0] = static_cast<unsigned char>((pixel & image->red_mask) >> rs);
            p[1] = static_cast<unsigned char>((pixel & image->green_mask) >> gs);
            p[2] = static_cast<unsigned char>((pixel & image->blue_mask) >> bs);
            if (pixel != corner)
                ++differing;
        }
    XDestroyImage(image);
    XCloseDisplay(display);
    if (!WritePNG(out, width, height, rgb))
    {
        std::fprintf(stderr, "peltoset_screengrab: cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("screenshot %s %dx%d, %ld pixels differ from the top-left pixel\n", out.c_str(), width, height,
                differing);
    return 0;
}
