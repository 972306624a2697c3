/*
 * Builds a complete PDF file in memory and, if a path is given, also writes it to disk. write_pdf
 * paginates the document, picks pages by the range option and adds the objects of each page to an
 * ObjectTable, which numbers them. The first five numbers are reserved, so pages can refer to the
 * page tree and fonts before those are filled in. Serializing comes last, since the
 * cross-reference table needs the final byte position of every object.
 */
#include "kestro/gui/printing/pdf_writer.hpp"

#include <fmt/core.h>

#include "kestro/base/files.hpp"
#include "kestro/base/text.hpp"
#include "kestro/codec/zlib.hpp"

#include "gui/printing/pdf_page.hpp"

namespace kestro::printing {
namespace {

/// The objects that every file starts with.
enum FixedObject : std::size_t { Catalog = 1, PageTree, RegularFont, BoldFont, Info };

// An object's number is its index plus one. Objects are never removed or reordered, so a number
// can be put into other objects as soon as add returns it.
class ObjectTable {
public:
    /// Returns the object's number.
    std::size_t add(std::string body) {
        bodies_.push_back(std::move(body));
        return bodies_.size();
    }

    void set(FixedObject object, std::string body) { bodies_[object - 1] = std::move(body); }

    std::string serialize() const {
        // The bytes above 127 tell programs that transfer the file that it is binary.
        std::string file = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
        // Each entry must be exactly 20 bytes long, including the space before the line feed,
        // because readers find entries by multiplication.
        std::string index = fmt::format("xref\n0 {}\n0000000000 65535 f \n", bodies_.size() + 1);
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            // The size is taken before the object is appended, so it is the object's offset. The
            // header takes 15 bytes, which makes the first entry 0000000015.
            index += fmt::format("{:010} 00000 n \n", file.size());
            file.append(fmt::format("{} 0 obj\n", i + 1)).append(bodies_[i]).append("\nendobj\n");
        }
        // The index is not yet part of the file, so file.size() is the position where "xref" will
        // start.
        index += fmt::format("trailer\n<< /Size {} /Root {} 0 R /Info {} 0 R >>\nstartxref\n{}\n%%EOF\n",
                             bodies_.size() + 1, +Catalog, +Info, file.size());
        return file.append(index);
    }

private:
    std::vector<std::string> bodies_ = std::vector<std::string>(Info);
};

std::string font_object(std::string_view face) {
    // This encoding has to agree with pdf_literal_string, which writes U+00A0 to U+00FF as single
    // bytes of the same value.
    return fmt::format("<< /Type /Font /Subtype /Type1 /BaseFont /{} /Encoding /WinAnsiEncoding >>", face);
}

std::string image_object(const PrintImage& image) {
    // Length counts the encoded bytes, without the line feeds around them.
    const std::string data = zlib_stored(image.rgb);
    return fmt::format(
        "<< /Type /XObject /Subtype /Image /Width {} /Height {} /ColorSpace /DeviceRGB /BitsPerComponent 8 "
        "/Filter /FlateDecode /Length {} >>\nstream\n{}\nendstream",
        image.width, image.height, data.size(), data);
}

std::string content_object(const PdfContent& content) {
    const std::string data = zlib_stored(content.ops.empty() ? "" : join(content.ops, "\n") + '\n');
    return fmt::format("<< /Length {} /Filter /FlateDecode >>\nstream\n{}\nendstream", data.size(), data);
}

std::string resources(const ImageObjects& images) {
    std::string text = fmt::format("<< /Font << /F1 {} 0 R /F2 {} 0 R >>", +RegularFont, +BoldFont);
    if (!images.empty()) {
        text += " /XObject <<";
        for (const auto& [block, number] : images) {
            // Name and reference share one number, as in "/Im6 6 0 R", the name that draw_image
            // uses.
            text += fmt::format(" /Im{0} {0} 0 R", number);
        }
        text += " >>";
    }
    return text + " >>";
}

/// Returns the number of the page's object.
std::size_t add_page(ObjectTable& objects, const PrintDocument& document, const PageSetup& setup,
                     const PrintPage& page) {
    // Pictures go first, because both the page's operators and its resources need their numbers.
    // On the first page, a single picture becomes object 6, the content 7 and the page itself 8. A
    // picture without a positive size is not listed, so draw_image leaves it out.
    ImageObjects images;
    for (const PlacedBlock& piece : page.blocks) {
        const auto* block = std::get_if<DocBlock::Image>(&document.blocks[piece.block].content);
        if (block && block->image.width > 0 && block->image.height > 0) {
            images[piece.block] = objects.add(image_object(block->image));
        }
    }
    const std::size_t content = objects.add(content_object(draw_pdf_page(document, setup, page, images)));
    return objects.add(
        fmt::format("<< /Type /Page /Parent {} 0 R /MediaBox [0 0 {} {}] /Resources {} /Contents {} 0 R >>", +PageTree,
                    pdf_number(setup.page_width()), pdf_number(setup.page_height()), resources(images), content));
}

std::string info_object(const PrintDocument& document, const PdfExportOptions& options) {
    // An option replaces the document's value even when it is an empty string, which then drops
    // the entry altogether.
    const std::pair<std::string_view, std::string> entries[] = {
        {"Title", options.title.value_or(document.title)},
        {"Author", options.author.value_or(document.author)},
        {"Subject", options.subject.value_or(document.subject)},
        {"Keywords", options.keywords.value_or(document.keywords)},
        {"Creator", options.creator},
        {"Producer", "Veltrano printing pilot (stdlib)"},
    };
    std::string text = "<< ";
    for (const auto& [key, value] : entries) {
        if (!value.empty()) {
            text += fmt::format("/{} {} ", key, pdf_info_string(value));
        }
    }
    // No date is made up when the option is unset.
    if (options.creation_date) {
        text += fmt::format("/CreationDate {} ", pdf_info_string(*options.creation_date));
    }
    return text + ">>";
}

}  // namespace

Result<std::string> write_pdf(const PrintDocument& document, const std::optional<std::string>& path,
                              const PdfExportOptions& options) {
    const PrintLayout layout = paginate(document, options.setup);
    const Result<std::vector<std::size_t>> selection = parse_page_range(options.page_range, layout.pages.size());
    // A bad page range ends the export before any object is built or any file touched.
    if (!selection) {
        return failure(selection.error());
    }

    ObjectTable objects;
    std::vector<std::string> kids;
    // Pages come out in the order of the selection.
    for (const std::size_t index : *selection) {
        kids.push_back(fmt::format("{} 0 R", add_page(objects, document, layout.setup, layout.pages[index])));
    }
    objects.set(Catalog, fmt::format("<< /Type /Catalog /Pages {} 0 R >>", +PageTree));
    objects.set(PageTree, fmt::format("<< /Type /Pages /Kids [{}] /Count {} >>", join(kids, " "), kids.size()));
    objects.set(RegularFont, font_object("Helvetica"));
    objects.set(BoldFont, font_object("Helvetica-Bold"));
    objects.set(Info, info_object(document, options));

    std::string file = objects.serialize();
    // A failed write returns the error instead of the bytes.
    if (path) {
        if (const auto written = write_atomic(*path, file); !written) {
            return failure(written.error());
        }
    }
    return file;
}

}  // namespace kestro::printing
