// Deals of the analysis tests, worked out by hand.
#pragma once

#include <initializer_list>

#include "score/deal_analysis.h"

namespace twtest {

// A hand from its spades, hearts, diamonds and clubs ("AQ", "-" for a void).
void SetHand(tw::DealAnalysisInput& in, int seat, const char* spades, const char* hearts, const char* diamonds,
             const char* clubs);

// One trick of the record, its cards ("H8") in the order played from the leader; the winner's
// cell as the game writes it.
void SetTrick(tw::PlayRecord& record, int trick, int leader, std::initializer_list<const char*> cards, int winner = -1);

// North holds seven top spades and the top three hearts and diamonds, South all the clubs: North
// and South take every trick at notrump and in their long suits, from either side. 7NT by North.
tw::DealAnalysisInput ThirteenTricks();

// East's ace and queen of spades sit over North's king: East takes two spade tricks when it
// keeps both over the king, and North-South the other eleven (six hearts and five diamonds in
// North; South's clubs have no entry). Every other card is idle, so no squeeze. 1NT by South,
// nothing played yet.
tw::DealAnalysisInput Finesse();

// The finesse deal played out: West leads a heart; North runs its eleven winners while the
// others follow or throw idle cards, and leads the spade five to East's ace-queen. East's card at
// trick 12 is eastAtTrick12 ("SQ", or "SA", which gives North's king the last trick).
void PlayFinesseToTheEnd(tw::PlayRecord& record, const char* eastAtTrick12);

}  // namespace twtest
