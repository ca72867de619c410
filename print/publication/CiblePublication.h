// The publication target of the report engine: instead of printing, every
// page of the report becomes a PNG image in the kind folder of the page's
// resource, and that resource's descriptor is rewritten after each page
// with the run's options and every grid published for it so far. When the
// run ends, also by an interruption or a folder error, the site pages are
// produced again for the kind.
//
// Every page of the site keeps its picture through any kill: a page's image
// is written before the descriptor that lists it, and the images of a
// resource's previous publication that the run does not write again are
// set aside, not deleted, when the resource's first page is published: its
// descriptor goes on listing them (and the site showing them) until the
// site is produced without them; then each descriptor is written with the
// run's grids alone and the images it no longer lists go (ProduireSite).
//
//   TRapport rapport;
//   auto* emploi = new MonImprimablePublie(&rapport);   // TImprimable + IImprimablePublie
//   TCiblePublication cible(&rapport, emploi);          // root file of the open base
//   rapport.DefinirCible(&cible);
//   cible.Executer();
//
// The pages' resources and periods come from the printable, through
// IImprimablePublie (the timetable printable fills it).
//
// print/publication/CiblePublication.h (quillon_print_publication, Qt):
// TCiblePublication, the report engine's publication target, a screen target
// whose Executer checks the folder, converts older pages, lays the report out
// and writes each page as "<stem>.png" in its kind folder with its resource's
// descriptor rewritten after every page (the grids published for it so far,
// with their footnotes, which the target takes over from the printable:
// RenvoisSontDelegues), a resource's first page deleting what its previous
// descriptor listed; then the site is produced, also when the run failed. What
// a page publishes (resource, kind, period codes, footnotes) the printable says
// through IImprimablePublie, which the timetable printable implements.
// Publishing again from a descriptor (print/grids/RegenerationPublication.h,
// below the printable): a report, a timetable printable over the one resource
// and a publication target of their own, the descriptor's report, grid and
// image options read back, then its weeks or months, only the base's working
// days and every timetable (not only the changed ones); a descriptor that
// cannot be read publishes nothing. A kind folder is regenerated descriptor by
// descriptor in name order, those whose resource is gone left alone.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "print/framework/ImpressionCible.h"
#include "web/Descripteurs.h"

// What one page of the report publishes.
struct TPagePubliee {
  Cardinal Ressource = 0;      // record number in the resource table
  Byte Genre = 0;              // the resource's kind (TGenreRessource)
  Cardinal Identifiant = 0;    // the resource's identifier, in the stems
  char Type = 'S';             // 'S' week grids, 'M' month tables
  std::uint64_t CodePage = 0;  // week or month code of the page's period (the image's stem)
  std::uint64_t CodeDescripteur = 0;  // of the run's week or month set (the descriptor's stem)
  std::string PoliceNom;       // footnote font of the published grid
  Integer PoliceTaille = 0;
  std::vector<TBlocRenvois> Renvois;  // the footnotes of the page's grids
};

// The printable's side of a publication.
class IImprimablePublie {
 public:
  virtual ~IImprimablePublie() = default;
  // The published kind of the run (0, 2 or 5) whose site is produced.
  virtual Byte GenrePublie() const = 0;
  // Page n (from 1) of the laid-out report.
  virtual TPagePubliee PagePubliee(Integer page) = 0;
  // A resource's first page is published: its published weeks count as up
  // to date from now on.
  virtual void RessourcePubliee(const TPagePubliee& page) {}
};

class TCiblePublication : public TCibleRapportEcran {
 public:
  // `imprimable` is the report's printable (not owned); `fichierRacine` the
  // site's root page, by default the open base's.
  TCiblePublication(TRapport* rapport, IImprimablePublie* imprimable, std::string fichierRacine = "");
  // The footnotes handed to the target after each page.
  void Preparer() override;
  // False when the publication folder is missing and cannot be made.
  // Failures of the run (interruption, kind folder) go on to the caller
  // once the site is produced.
  bool Executer() override;
  // Lays the pages out and publishes each; the report run ends after.
  void Generer();
  // Page n: its image, and its resource's descriptor rewritten.
  void PublierPage(Integer page, bool nouvelleRessource, TListeGrillesPubliees& grilles, const TPagePubliee& p);
  // The site produced for the kind without the images set aside, then the
  // descriptors written with the run's grids alone and those images
  // deleted (see above).
  void ProduireSite(Byte genre);

  const std::string& FichierRacine() const { return fichierRacine_; }

 private:
  void DeleguerRenvois(bool delegues);

  // The images of a descriptor's previous publication that this run did
  // not write again, and the descriptor's bytes without them.
  struct TMisDeCote {
    TListeGrillesPubliees Grilles;
    std::string SansEux;
  };

  IImprimablePublie* imprimable_;
  std::string fichierRacine_;
  std::map<std::string, TMisDeCote> misDeCote_;  // by descriptor
};
