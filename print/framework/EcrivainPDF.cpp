/*
 * Turns recorded drawing operations into PDF content operators and assembles the numbered objects
 * of the document in memory. CommencerPage opens a content stream, DessinerPage appends to it
 * through Operation, and TerminerPage compresses it and stores the page object; Terminer then
 * writes the objects, the cross-reference table and the trailer as one string. Fonts and pictures
 * become objects on first use and are shared by later pages, while each page lists those it used
 * itself. Objects 1 to 3 are reserved before anything else, because page objects and the trailer
 * refer to them by fixed number.
 */
#include "print/framework/EcrivainPDF.h"

#include <jpeglib.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/CodePages.h"
#include "platform/qt/AfmMetrics.h"

namespace {

// A number with at most 4 decimals, no exponent, no trailing zeros.
std::string Nb(double v) {
  // Without this, -0.00003 would be printed as "-0.0000" and stripped to "-0".
  if (std::fabs(v) < 5e-5) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// The operator chooses what is coloured: "rg" sets the fill, "RG" the stroke. Components go from
// 0-255 to 0-1, so 128 becomes 0.502.
std::string Couleur(TColor c, const char* op) {
  return Nb(GetRValue(c) / 255.0) + " " + Nb(GetGValue(c) / 255.0) + " " + Nb(GetBValue(c) / 255.0) + " " + op +
         "\n";
}

// compressBound gives the worst-case size for the buffer; compress2 then puts the real size in
// taille, to which the string is cut.
std::string Deflater(const std::string& s) {
  uLongf taille = compressBound(uLong(s.size()));
  std::string out(taille, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &taille, reinterpret_cast<const Bytef*>(s.data()),
                uLong(s.size()), 9) != Z_OK)
    throw std::runtime_error("PDF: compression impossible");
  out.resize(taille);
  return out;
}

// /Length counts the bytes of donnees alone; the line breaks around them belong to the stream
// syntax. It must be the size after compression.
std::string Flux(const std::string& dictionnaire, const std::string& donnees) {
  return "<< " + dictionnaire + " /Length " + std::to_string(donnees.size()) + " >>\nstream\n" + donnees +
         "\nendstream";
}

// A Windows-1252 text as a UTF-16BE hex string with its byte-order mark
// (document information strings).
std::string ChaineInfo(const std::string& texte) {
  // Four hex digits follow the mark for each character, so "A" gives <FEFF0041>. An empty text
  // gives <FEFF>.
  std::string s = "<FEFF";
  char buf[8];
  for (unsigned char c : texte) {
    std::snprintf(buf, sizeof buf, "%04X", unsigned(Cp1252ToUnicode(c)));
    s += buf;
  }
  return s + ">";
}

// Dash and gap lengths are in units of the current matrix, so they scale with the page. A solid
// pen must write "[] 0 d" too, since the dashes of an earlier operation stay in the graphics
// state.
const char* Tirets(TPenStyle s) {
  switch (s) {
    case psDash: return "[18 6] 0 d\n";
    case psDot: return "[3 3] 0 d\n";
    case psDashDot: return "[9 6 3 6] 0 d\n";
    case psDashDotDot: return "[9 3 3 3 3 3] 0 d\n";
    default: return "[] 0 d\n";
  }
}

// Mgr must stay the first member: libjpeg hands back a pointer to it, and the callbacks cast that
// pointer to the whole structure.
struct DestinationJPEG {
  jpeg_destination_mgr Mgr;
  std::string* Sortie;
  unsigned char Tampon[4096];
};

void InitDest(j_compress_ptr c) {
  auto* d = reinterpret_cast<DestinationJPEG*>(c->dest);
  d->Mgr.next_output_byte = d->Tampon;
  d->Mgr.free_in_buffer = sizeof d->Tampon;
}
// Called when the buffer is full. The whole 4096 bytes are appended whatever free_in_buffer says,
// as libjpeg does not keep that count up to date at this point.
boolean VidangerDest(j_compress_ptr c) {
  auto* d = reinterpret_cast<DestinationJPEG*>(c->dest);
  d->Sortie->append(reinterpret_cast<char*>(d->Tampon), sizeof d->Tampon);
  d->Mgr.next_output_byte = d->Tampon;
  d->Mgr.free_in_buffer = sizeof d->Tampon;
  return TRUE;
}
// Appends the used part of the last buffer: with 4000 bytes still free, 96 are written.
void TerminerDest(j_compress_ptr c) {
  auto* d = reinterpret_cast<DestinationJPEG*>(c->dest);
  d->Sortie->append(reinterpret_cast<char*>(d->Tampon), sizeof d->Tampon - d->Mgr.free_in_buffer);
}

// libjpeg's own error_exit ends the process; this one throws, which brings control to the catch
// block of EncoderJPEG.
[[noreturn]] void ErreurJPEG(j_common_ptr) { throw std::runtime_error("PDF: image JPEG impossible"); }

}  // namespace

// Parentheses and backslashes are escaped because they delimit or escape the string itself. Bytes
// outside 32-126 become three octal digits, a fixed length that keeps a following digit apart:
// byte 0xE9 then "1" gives \3511.
std::string ChaineLitteralePDF(const std::string& texte) {
  std::string s = "(";
  char buf[8];
  for (unsigned char c : texte) {
    if (c == '(' || c == ')' || c == '\\') {
      s += '\\';
      s += char(c);
    } else if (c < 32 || c > 126) {
      std::snprintf(buf, sizeof buf, "\\%03o", unsigned(c));
      s += buf;
    } else {
      s += char(c);
    }
  }
  return s + ")";
}

std::string EncoderJPEG(const TMetafileImage& image) {
  std::string sortie;
  // An image without area gives an empty string, not an exception.
  if (image.Width <= 0 || image.Height <= 0) return sortie;
  jpeg_compress_struct c;
  jpeg_error_mgr erreurs;
  c.err = jpeg_std_error(&erreurs);
  erreurs.error_exit = ErreurJPEG;
  jpeg_create_compress(&c);
  DestinationJPEG dest{};
  dest.Sortie = &sortie;
  dest.Mgr.init_destination = InitDest;
  dest.Mgr.empty_output_buffer = VidangerDest;
  dest.Mgr.term_destination = TerminerDest;
  try {
    c.dest = &dest.Mgr;
    c.image_width = JDIMENSION(image.Width);
    c.image_height = JDIMENSION(image.Height);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults are derived from in_color_space, so that field is set first, and the quality
    // after, as the defaults would overwrite it.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> ligne(std::size_t(image.Width) * 3);
    while (c.next_scanline < c.image_height) {
      // Rows are packed top to bottom, 4 bytes a pixel with no padding. The loop turns blue,
      // green, red into red, green, blue and drops the fourth byte. jpeg_write_scanlines advances
      // next_scanline, which ends the while loop.
      const Byte* src = image.Pixels.data() + std::size_t(c.next_scanline) * image.Width * 4;
      for (Integer x = 0; x < image.Width; ++x) {
        ligne[x * 3] = src[x * 4 + 2];
        ligne[x * 3 + 1] = src[x * 4 + 1];
        ligne[x * 3 + 2] = src[x * 4];
      }
      JSAMPROW row = ligne.data();
      jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
  } catch (...) {
    jpeg_destroy_compress(&c);
    throw;
  }
  jpeg_destroy_compress(&c);
  return sortie;
}

// On a new writer Terminer finds no objects, writes nothing, and just reserves objects 1 to 3.
TEcrivainPDF::TEcrivainPDF() { Terminer(); }
TEcrivainPDF::~TEcrivainPDF() = default;

void TEcrivainPDF::DefinirInformations(const std::string& producteur, const std::string& auteur,
                                       const std::string& titre) {
  producteur_ = producteur;
  auteur_ = auteur;
  titre_ = titre;
}

// Answers the number of the new object, counted from 1. With three reserved, the first one added
// is object 4.
Integer TEcrivainPDF::Objet(std::string corps) {
  objets_.push_back(std::move(corps));
  return Integer(objets_.size());
}

void TEcrivainPDF::CommencerPage(Integer largeur, Integer hauteur, Integer dpiX, Integer dpiY) {
  if (pageOuverte_) TerminerPage();
  pageOuverte_ = true;
  largeur_ = std::max(1, largeur);
  hauteur_ = std::max(1, hauteur);
  dpiX_ = dpiX > 0 ? dpiX : 96;
  dpiY_ = dpiY > 0 ? dpiY : 96;
  policesPage_.clear();
  // These two maps belong to the page; polices_ and images_ last for the document.
  imagesPage_.clear();
  // Pixels with y downwards: one unit per reference pixel.
  contenu_ = Nb(72.0 / dpiX_) + " 0 0 " + Nb(-72.0 / dpiY_) + " 0 " + Nb(hauteur_ * 72.0 / dpiY_) + " cm\n";
}

// Answers the resource name for the content stream, creating the font object the first time its
// standard font is met. The name holds the object number (F4 for object 4), so it means the same
// font on each page. The entry in policesPage_ is what makes TerminerPage declare it.
std::string TEcrivainPDF::NomPolice(const TMetafileOp& op) {
  std::string standard = NomPoliceStandard(FamilleStandardDe(op.FontName, op.FontPitch),
                                           op.FontStyle.Contains(fsBold), op.FontStyle.Contains(fsItalic));
  auto it = polices_.find(standard);
  if (it == polices_.end())
    it = polices_
             .emplace(standard, Objet("<< /Type /Font /Subtype /Type1 /BaseFont /" + standard +
                                      " /Encoding /WinAnsiEncoding >>"))
             .first;
  std::string nom = "F" + std::to_string(it->second);
  policesPage_[nom] = it->second;
  return nom;
}

// Pictures are recognised by address, not by content: the same object drawn on ten pages is
// encoded once, two equal copies twice.
std::string TEcrivainPDF::NomImage(const TMetafileImage& image) {
  auto it = images_.find(&image);
  if (it == images_.end()) {
    std::string jpeg = EncoderJPEG(image);
    Integer n = Objet(Flux("/Type /XObject /Subtype /Image /Width " + std::to_string(image.Width) + " /Height " +
                               std::to_string(image.Height) +
                               " /ColorSpace /DeviceRGB /BitsPerComponent 8 /Filter /DCTDecode",
                           jpeg));
    it = images_.emplace(&image, std::make_pair("Im" + std::to_string(n), n)).first;
  }
  imagesPage_[it->second.first] = it->second.second;
  return it->second.first;
}

void TEcrivainPDF::Operation(const TMetafileOp& op, std::string& c) {
  // The half pixel moves a point to the centre of its pixel: a vertical line at x = 10, one pixel
  // wide, then covers 10 to 11.
  auto trace = [&](bool ferme) {
    for (std::size_t i = 0; i < op.Points.size(); ++i)
      c += Nb(op.Points[i].X + 0.5) + " " + Nb(op.Points[i].Y + 0.5) + (i == 0 ? " m\n" : " l\n");
    if (ferme) c += "h\n";
  };
  auto plume = [&] {
    c += Couleur(op.PenColor, "RG");
    c += Nb(op.PenWidth) + " w\n";
    c += Tirets(op.PenStyle);
  };
  switch (op.Genre) {
    case TMetafileOp::Trait:
    case TMetafileOp::Polyligne:
      if (op.Points.size() < 2) break;
      plume();
      trace(false);
      c += "S\n";
      break;
    case TMetafileOp::Polygone:
      if (op.Points.size() < 2) break;
      if (op.Stroke) plume();
      if (op.Fill) c += Couleur(op.BrushColor, "rg");
      trace(true);
      // "B" fills and strokes the one path in a single step, so the path need not be written
      // twice.
      c += op.Fill && op.Stroke ? "B\n" : op.Fill ? "f\n" : "S\n";
      break;
    case TMetafileOp::Rectangle: {
      const TRect& r = op.Box;
      if (r.Width() <= 0 || r.Height() <= 0) break;
      if (op.Fill) {
        c += Couleur(op.BrushColor, "rg");
        // The fill covers the whole box, the stroke runs half a pixel inside. For a box from 0 to
        // 10 and a pen of 1, the path goes from 0.5 to 9.5 and the ink from 0 to 10.
        c += Nb(r.Left) + " " + Nb(r.Top) + " " + Nb(r.Width()) + " " + Nb(r.Height()) + " re f\n";
      }
      if (op.Stroke) {
        plume();
        c += Nb(r.Left + 0.5) + " " + Nb(r.Top + 0.5) + " " + Nb(r.Width() - 1) + " " + Nb(r.Height() - 1) +
             " re S\n";
      }
      break;
    }
    case TMetafileOp::Texte: {
      if (op.Text.empty() || op.Points.empty()) break;
      TFamilleStandard f = FamilleStandardDe(op.FontName, op.FontPitch);
      double ascent = op.FontEm * AscendantStandard(f) / 1000.0;
      // Orientation is in tenths of a degree, counter-clockwise: 900 is text running upwards.
      double a = op.Orientation / 10.0 * M_PI / 180.0, cs = std::cos(a), sn = std::sin(a);
      // Placed by its top-left corner: the baseline starts one ascent below
      // it, in the text's own direction.
      double x = op.Points[0].X + ascent * sn, y = op.Points[0].Y + ascent * cs;
      c += Couleur(op.TextColor, "rg");
      // The text matrix flips the y axis again. The page matrix already points y downwards, and
      // glyphs would otherwise stand upside down.
      c += "BT /" + NomPolice(op) + " " + Nb(op.FontEm) + " Tf " + Nb(cs) + " " + Nb(-sn) + " " + Nb(-sn) + " " +
           Nb(-cs) + " " + Nb(x) + " " + Nb(y) + " Tm " + ChaineLitteralePDF(op.Text) + " Tj ET\n";
      if (op.FontStyle.Contains(fsUnderline) || op.FontStyle.Contains(fsStrikeOut)) {
        double epaisseur = std::max(1.0, op.FontEm / 16.0);
        // dy is the distance from the baseline, positive below it, and is turned with the text.
        // The line is as long as the recorded TextWidth.
        auto trait = [&](double dy) {
          c += Couleur(op.TextColor, "RG") + Nb(epaisseur) + " w [] 0 d\n";
          c += Nb(x + dy * sn) + " " + Nb(y + dy * cs) + " m " + Nb(x + dy * sn + op.TextWidth * cs) + " " +
               Nb(y + dy * cs - op.TextWidth * sn) + " l S\n";
        };
        if (op.FontStyle.Contains(fsUnderline)) trait(op.FontEm * 0.1);
        if (op.FontStyle.Contains(fsStrikeOut)) trait(-op.FontEm * 0.3);
      }
      break;
    }
    case TMetafileOp::Image: {
      if (!op.Picture || op.Picture->Width <= 0 || op.Picture->Height <= 0) break;
      // Keeps the picture alive until Terminer. Were it freed earlier, another picture could get
      // the same address and be drawn as this one.
      imagesGardees_.push_back(op.Picture);
      const TRect& r = op.Box;
      // An image fills a unit square with its top at y = 1; the negative height and the origin at
      // Bottom bring that top back to Box.Top.
      c += "q " + Nb(r.Width()) + " 0 0 " + Nb(-r.Height()) + " " + Nb(r.Left) + " " + Nb(r.Bottom) + " cm /" +
           NomImage(*op.Picture) + " Do Q\n";
      break;
    }
    case TMetafileOp::Page:
      // The nested page is appended to contenu_, the same string as c here, so it lands in its
      // place in the drawing order.
      if (op.SubPage) DessinerPage(*op.SubPage, op.Box);
      break;
  }
}

void TEcrivainPDF::DessinerPage(const TMetafileData& page, const TRect& r) {
  // Without an open page the call does nothing. The size test also keeps the divisions below from
  // dividing by zero.
  if (!pageOuverte_ || page.Width <= 0 || page.Height <= 0) return;
  std::string& c = contenu_;
  c += "q " + Nb(double(r.Width()) / page.Width) + " 0 0 " + Nb(double(r.Height()) / page.Height) + " " +
       Nb(r.Left) + " " + Nb(r.Top) + " cm\n";
  for (const TMetafileOp& op : page.Ops) {
    // A clip can be narrowed but not widened within a graphics state, hence a q/Q pair around each
    // clipped operation.
    if (op.HasClip) {
      c += "q " + Nb(op.Clip.Left) + " " + Nb(op.Clip.Top) + " " + Nb(op.Clip.Width()) + " " +
           Nb(op.Clip.Height()) + " re W n\n";
      Operation(op, c);
      c += "Q\n";
    } else {
      Operation(op, c);
    }
  }
  c += "Q\n";
}

void TEcrivainPDF::TerminerPage() {
  if (!pageOuverte_) return;
  pageOuverte_ = false;
  // The content becomes an object before the page, which needs its number.
  Integer contenu = Objet(Flux("/Filter /FlateDecode", Deflater(contenu_)));
  std::string ressources = "<< /ProcSet [/PDF /Text /ImageC]";
  if (!policesPage_.empty()) {
    ressources += " /Font <<";
    for (const auto& [nom, n] : policesPage_) ressources += " /" + nom + " " + std::to_string(n) + " 0 R";
    ressources += " >>";
  }
  if (!imagesPage_.empty()) {
    ressources += " /XObject <<";
    for (const auto& [nom, n] : imagesPage_) ressources += " /" + nom + " " + std::to_string(n) + " 0 R";
    ressources += " >>";
  }
  ressources += " >>";
  pages_.push_back(Objet("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Nb(largeur_ * 72.0 / dpiX_) + " " +
                         Nb(hauteur_ * 72.0 / dpiY_) + "] /Resources " + ressources + " /Contents " +
                         std::to_string(contenu) + " 0 R >>"));
  // The page's text is in its object now; the next page starts from CommencerPage.
  contenu_.clear();
}

std::string TEcrivainPDF::Terminer() {
  if (pageOuverte_) TerminerPage();
  std::string sortie;
  if (!objets_.empty()) {
    std::string kids;
    for (Integer p : pages_) kids += (kids.empty() ? "" : " ") + std::to_string(p) + " 0 R";
    // The reserved objects are filled in here, once the page numbers are known.
    objets_[0] = "<< /Type /Catalog /Pages 2 0 R >>";
    objets_[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages_.size()) + " >>";
    std::string info = "<< /Producer " + ChaineInfo(producteur_) + " /Author " + ChaineInfo(auteur_);
    if (!titre_.empty()) info += " /Title " + ChaineInfo(titre_);
    objets_[2] = info + " >>";
    sortie = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> positions;
    for (std::size_t i = 0; i < objets_.size(); ++i) {
      // The table needs the byte offset of each object, so nothing may be inserted in front of
      // them afterwards.
      positions.push_back(sortie.size());
      sortie += std::to_string(i + 1) + " 0 obj\n" + objets_[i] + "\nendobj\n";
    }
    std::size_t xref = sortie.size();
    sortie += "xref\n0 " + std::to_string(objets_.size() + 1) + "\n0000000000 65535 f \n";
    char buf[32];
    for (std::size_t p : positions) {
      // Entries must be exactly 20 bytes, the space before the line feed included.
      std::snprintf(buf, sizeof buf, "%010zu 00000 n \n", p);
      sortie += buf;
    }
    sortie += "trailer\n<< /Size " + std::to_string(objets_.size() + 1) + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" +
              std::to_string(xref) + "\n%%EOF\n";
  }
  // Empty again, the catalogue, the page tree and the information first.
  objets_.assign(3, std::string());
  pages_.clear();
  polices_.clear();
  images_.clear();
  imagesGardees_.clear();
  return sortie;
}
