#include "photo.h"
#include "picturebox.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>
#include <dlfcn.h>
#include <type_traits>

#include <jpeglib.h>

namespace lab {
namespace {

// The library's entry points, looked up for one decode.
struct Jpeg {
    void* handle = nullptr;
    decltype(&jpeg_std_error) stdError = nullptr;
    decltype(&jpeg_CreateDecompress) create = nullptr;
    decltype(&jpeg_mem_src) memSrc = nullptr;
    decltype(&jpeg_read_header) readHeader = nullptr;
    decltype(&jpeg_start_decompress) start = nullptr;
    decltype(&jpeg_read_scanlines) readScanlines = nullptr;
    decltype(&jpeg_finish_decompress) finish = nullptr;
    decltype(&jpeg_destroy_decompress) destroy = nullptr;

    Jpeg() {
        handle = dlopen("libjpeg.so.62", RTLD_NOW | RTLD_LOCAL);
        if (!handle) return;
        const auto sym = [this](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(handle, name));
        };
        sym(stdError, "jpeg_std_error");
        sym(create, "jpeg_CreateDecompress");
        sym(memSrc, "jpeg_mem_src");
        sym(readHeader, "jpeg_read_header");
        sym(start, "jpeg_start_decompress");
        sym(readScanlines, "jpeg_read_scanlines");
        sym(finish, "jpeg_finish_decompress");
        sym(destroy, "jpeg_destroy_decompress");
    }
    ~Jpeg() {
        if (handle) dlclose(handle);
    }
    Jpeg(const Jpeg&) = delete;
    Jpeg& operator=(const Jpeg&) = delete;
    bool usable() const {
        return stdError && create && memSrc && readHeader && start && readScanlines && finish && destroy;
    }
};

// The library's default answer to a broken file is to end the process;
// here it returns to the decode, which gives up on the picture.
struct ErrorManager {
    jpeg_error_mgr mgr;
    std::jmp_buf back;
};

[[noreturn]] void giveUp(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->back, 1);
}

void silent(j_common_ptr, int) {}

// Decodes into `out` (made here, RGB888). False on any fault; `out` is then
// to be thrown away. Kept free of objects with destructors between the jump
// point and the library calls, as longjmp skips them.
bool decode(const Jpeg& lib, const QByteArray& data, QImage& out) {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = lib.stdError(&err.mgr);
    err.mgr.error_exit = giveUp;
    err.mgr.emit_message = silent;
    if (setjmp(err.back)) {
        lib.destroy(&cinfo);
        return false;
    }
    lib.create(&cinfo, JPEG_LIB_VERSION, sizeof cinfo);
    lib.memSrc(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
               static_cast<unsigned long>(data.size()));
    if (lib.readHeader(&cinfo, TRUE) != JPEG_HEADER_OK) {
        lib.destroy(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB;
    lib.start(&cinfo);
    if (cinfo.output_components != 3 || cinfo.output_width > 16384 || cinfo.output_height > 16384) {
        lib.destroy(&cinfo);
        return false;
    }
    out = QImage(int(cinfo.output_width), int(cinfo.output_height), QImage::Format_RGB888);
    if (out.isNull()) {
        lib.destroy(&cinfo);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.scanLine(int(cinfo.output_scanline));
        if (lib.readScanlines(&cinfo, &row, 1) != 1) {
            lib.destroy(&cinfo);
            return false;
        }
    }
    lib.finish(&cinfo);
    lib.destroy(&cinfo);
    return true;
}

} // namespace

QImage readPhoto(const QString& file) {
    QFile f(file);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray data = f.readAll();
        const Jpeg lib;
        QImage img;
        if (lib.usable() && decode(lib, data, img)) return img;
    }
    return readPicture(file);
}

} // namespace lab
