// The export run to Velbrik: the base is reshaped for it (each exported
// course split into one course per week, every course of several classes
// or parts given a group of exactly that audience), the nineteen tables are
// written (TablesVelbrik.h), and the base is put back (the added links
// removed, the families merged again) whatever ends the writing. The groups
// the run had to create are then kept or deleted as the mode says.
//
//   std::vector<TGroupeEtComposition> groupes;
//   TRapportExportVelbrik r = ExporterVersVelbrik("/srv/velbrik", 1, groupes, Now());
//   if (!r.Reussi) ...   // r.Erreur, r.GroupesNonCrees
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exchange/velbrik/TablesVelbrik.h"
#include "platform/Hook.h"
#include "platform/Types.h"

// A group created by the run: its name and its members (classes and parts).
struct TGroupeEtComposition {
  std::string Nom;
  std::vector<Cardinal> Composition;
};

// What a run did.
struct TRapportExportVelbrik {
  bool Reussi = true;                    // every table written
  std::string Erreur;                    // the writer's reason otherwise
  std::vector<Cardinal> CoursExportes;   // the courses written (during the run)
  std::vector<Cardinal> GroupesCrees;    // groups created (gone again when deleted)
  bool GroupesSupprimes = false;
  // Courses of several classes or parts for which no group could be made
  // (creation refused): written without a group.
  std::vector<Cardinal> GroupesNonCrees;
  // Numbers too wide for their fields, written as the widest value the
  // field holds; each is also written to the debug log (SupDebug.h).
  std::vector<TValeurPlafonneeVelbrik> ValeursPlafonnees;
};

// Modes: 0 ask (`demanderConservation`, true keeps; none given keeps),
// 1 delete the created groups, 2 keep them. `dateExport` outside the base's
// year becomes its first date. `pendantEcriture` (tests) runs between the
// preparation and the tables; an exception it or the writing raises leaves
// the run after the base was put back.
TRapportExportVelbrik ExporterVersVelbrik(const std::string& dossier, Byte mode,
                                          std::vector<TGroupeEtComposition>& groupes, TDateTime dateExport,
                                          const std::function<bool()>& demanderConservation = {},
                                          const std::function<void()>& pendantEcriture = {});

// Runs one stage of the run (the preparation, the tables, the restoration,
// the deletion of the groups) under a wait window showing the text; the
// stage's exception passes on. Default: the stage runs, nothing is shown.
extern THook<void(const std::string& texte, const std::function<void()>& etape)> EtapeExportVelbrikHook;

// Whether the current course is written: a child or simple course placed
// whose last week's last working day is not before `dateExport`.
bool CoursExportableVelbrik(TDateTime dateExport);
