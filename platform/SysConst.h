// The run-time library's own messages (resource strings), in French.
// Each takes its arguments through Format.
#pragma once

#include "platform/ResourceStrings.h"

// Holds the French message templates that other code fills in through Format. The placeholders in
// a text fix what its caller must pass: the arguments' number, order and kind. Format raises
// EConvertError when an argument is missing or of the wrong kind, so changing a placeholder here
// means changing the callers too.
Q_RESOURCESTRING(SInvalidFormat, "Le format '%s' est incorrect ou incompatible avec l'argument");
Q_RESOURCESTRING(SArgumentMissing, "Aucun argument pour le format '%s'");
Q_RESOURCESTRING(SInvalidInteger, "'%s' n'est pas une valeur entière correcte");
Q_RESOURCESTRING(SInvalidFloat, "'%s' n'est pas une valeur en virgule flottante correcte");
Q_RESOURCESTRING(SInvalidDate, "'%s' n'est pas une date correcte");
Q_RESOURCESTRING(SInvalidTime, "'%s' n'est pas une heure correcte");
Q_RESOURCESTRING(SInvalidDateTime, "'%s' n'est pas une date et heure correcte");
// This text and the next have no placeholder, so the rejected values do not appear in the message.
Q_RESOURCESTRING(SDateEncodeError, "Argument de codage de date incorrect");
Q_RESOURCESTRING(STimeEncodeError, "Argument de codage d'heure incorrect");

Q_RESOURCESTRING(SRangeError, "Erreur de vérification d'étendue");

// %d needs an integer argument: index 5 gives "Indice de liste hors limites (5)".
Q_RESOURCESTRING(SListIndexError, "Indice de liste hors limites (%d)");
Q_RESOURCESTRING(SListCapacityError, "Capacité de liste hors limites (%d)");
Q_RESOURCESTRING(SListCountError, "Compte de liste hors limites (%d)");
Q_RESOURCESTRING(SSortedListError, "Opération non autorisée sur une liste de chaînes triée");
Q_RESOURCESTRING(SDuplicateString, "La liste de chaînes n'accepte pas les doublons");

Q_RESOURCESTRING(SRegCreateFailed, "La création de la clé %s a échoué");
Q_RESOURCESTRING(SRegGetDataFailed, "Impossible de lire les données de la valeur '%s'");
Q_RESOURCESTRING(SRegSetDataFailed, "Impossible d'écrire les données de la valeur '%s'");
Q_RESOURCESTRING(SInvalidRegType, "Type de données incorrect pour '%s'");
// The file name comes first, then the line number; swapping them puts a text under %d, which
// Format refuses.
Q_RESOURCESTRING(SRegFileDamaged, "Le fichier de paramètres \"%s\" est endommagé (ligne %d)");
// The adjacent literals join into one text, so each piece keeps its own trailing blank.
Q_RESOURCESTRING(SRegFileUnrepresentable,
                 "Le fichier de paramètres \"%s\" contient à la ligne %d des caractères que le programme ne "
                 "peut pas représenter : la valeur est lue avec des « ? » et la ligne est gardée telle quelle");
// The second %s stands after the full stop, so its argument reads as a sentence of its own.
Q_RESOURCESTRING(SRegFileWriteFailed, "Impossible d'enregistrer le fichier de paramètres \"%s\". %s");
Q_RESOURCESTRING(SIniFileWriteError, "Impossible d'écrire dans %s");
