// Our own PDF writer: recorded pages (platform/qt/Metafile.h) become PDF
// pages, vector drawing kept as vector drawing.
//
// - Content streams are deflated (zlib); pictures are JPEG images (libjpeg).
// - Texts use the standard Type 1 fonts (Helvetica, Times, Courier and their
//   styles) in WinAnsiEncoding, which is Windows-1252: texts are written as
//   they are held. They were measured with the same fonts' widths
//   (platform/qt/AfmMetrics.h) when the page was laid out.
// - A page of w x h pixels at dpiX x dpiY gets the MediaBox
//   w x 72 / dpiX by h x 72 / dpiY points.
// - Producer, author and title go into the document information; no date is
//   written, so the same pages give the same bytes.
//
//   TEcrivainPDF pdf;
//   pdf.DefinirInformations("Quillon-Savaret", "Quillon-Savaret", "Titre");
//   pdf.CommencerPage(4961, 7016, 600, 600);
//   pdf.DessinerPage(*page.Data(), {0, 0, 4961, 7016});
//   pdf.TerminerPage();
//   std::string octets = pdf.Terminer();
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/WinTypes.h"
#include "platform/qt/Metafile.h"

class TEcrivainPDF {
 public:
  TEcrivainPDF();
  ~TEcrivainPDF();

  // Texts in Windows-1252.
  void DefinirInformations(const std::string& producteur, const std::string& auteur, const std::string& titre);
  // Starts a page of that many reference pixels at that resolution; a page
  // still open is ended first.
  void CommencerPage(Integer largeur, Integer hauteur, Integer dpiX, Integer dpiY);
  // Draws a recorded page stretched over r (pixels of the open page).
  void DessinerPage(const TMetafileData& page, const TRect& r);
  void TerminerPage();
  Integer NombrePages() const { return Integer(pages_.size()); }
  // Ends the document (and an open page) and answers its bytes; the writer
  // is then empty again.
  std::string Terminer();

 private:
  struct Page;
  Integer Objet(std::string corps);
  void Operation(const TMetafileOp& op, std::string& c);
  std::string NomPolice(const TMetafileOp& op);
  std::string NomImage(const TMetafileImage& image);

  std::string producteur_, auteur_, titre_;
  std::vector<std::string> objets_;  // bodies; object n is objets_[n - 1]
  std::vector<Integer> pages_;       // page object numbers
  std::map<std::string, Integer> polices_;  // standard font -> object
  std::map<const TMetafileImage*, std::pair<std::string, Integer>> images_;
  std::vector<std::shared_ptr<const TMetafileImage>> imagesGardees_;
  bool pageOuverte_ = false;
  Integer largeur_ = 0, hauteur_ = 0, dpiX_ = 96, dpiY_ = 96;
  std::string contenu_;
  std::map<std::string, Integer> policesPage_, imagesPage_;
};

// Exposed for the tests: a text as a PDF literal string "(...)", and a
// picture as JPEG bytes (quality 90).
std::string ChaineLitteralePDF(const std::string& texte);
std::string EncoderJPEG(const TMetafileImage& image);
