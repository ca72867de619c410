// Publishing timetables again from their descriptors: the supervision of
// the web pages regenerates the out-of-date ones, and the conversion of an
// older publication regenerates every descriptor of a kind folder. Each run
// builds its own report, timetable printable and publication target, takes
// the options the descriptor kept from the run that wrote it, and
// publishes the one resource over the descriptor's weeks or months.
//
//   RegenererPublicationEmploi(GenreClasse, classe, octets, {}, semaines);
//   RegenererGenreEmploi(GenreClasse, "/srv/edt/index.htm");
//
// InstallerImpressionGrilles fills ServicesEcransPublication with both.
#pragma once

#include <string>

#include "framework/Semaines.h"
#include "platform/Types.h"

// Publishes one resource (record number) of a published kind (0, 2 or 5)
// again with the options of its descriptor's bytes, over the months (month
// tables) or the weeks given; the site pages of the kind are produced
// after. The root file is the open base's when empty. False when nothing
// ran: another kind, no resource, or a descriptor that cannot be read. The
// run's failures (the kind folder cannot be made, an interruption) go on
// to the caller.
bool RegenererPublicationEmploi(Byte genre, Cardinal ressource, const std::string& descripteur,
                                const TypeEnsembleMois& mois, const TypeDomaineHebdomadaire& semaines,
                                const std::string& fichierRacine = "");

// Every descriptor of a kind folder published again, in the order of their
// names: the stem gives the resource's identifier and the weeks ("S") or
// months ("M") of the publication. Descriptors whose stem has not our
// shape, or whose resource no longer exists, are left alone. The resource
// table's position is kept.
void RegenererGenreEmploi(Byte genre, const std::string& fichierRacine);
