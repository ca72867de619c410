// The group resources of courses: comparing groups by their members,
// finding the group whose classes and parts are exactly a course's, and
// keeping the weeks of a course's group link in agreement with the weeks of
// its class and part links (VerifierDomainesCoursGroupes, which the course
// operations call after duplications, merges, week changes and resource
// edits). Every routine keeps the current records of the tables it walks.
// Qt-free.
#pragma once

#include <vector>

#include "platform/Types.h"

// The members of a group (record numbers, sorted, each once).
std::vector<Cardinal> MembresGroupe(Cardinal groupe);
bool MemesMembresGroupes(Cardinal a, Cardinal b);
// The group whose classes and parts are exactly those linked to the course
// over its weeks (0: none).
Cardinal GroupeExistantDuCours(Cardinal cours);
// For the current course: whether its group links disagree with its class
// and part links; with `appliquer` they are corrected (links to several
// groups, or to a group of other members, removed; the link to the group
// of its own members narrowed, within the course's weeks, to the weeks all
// its class and part links share).
bool VerifierDomainesCoursGroupes(bool appliquer);

// Fills ServicesDomaine.VerifierDomainesCoursGroupes (correcting).
void InstallerGroupesCours();
void DesinstallerGroupesCours();
