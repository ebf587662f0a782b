// jackline-sim --help: every command, option, the script language, the record and the hash.
#include <iostream>

#include "Cli.h"

namespace jl::sim {

// Takes no options and returns nothing, so the caller picks the exit status. Nothing here is
// computed: facts that the code fixes elsewhere are written out by hand and have to be changed
// together with it. For play these are the mode names of kPlayModes, the order of words in the
// match line and the summary, the seeding rule and the exit statuses of runPlay. As an example of
// the seeding rule, with --seed 7 the third match gets seed 7 + 3 - 1 = 9, so --matches 1 --seed 9
// gives that match the same seed.
void printHelp() {
    // One raw string literal holds the whole text, so line breaks, indentation and quotes are
    // printed just as they stand. Backslashes are not escapes here: the \" and \n in the script
    // language section reach the reader as two characters each, and doubling them would change the
    // help. The literal ends at the first closing parenthesis directly followed by a double quote,
    // so that pair must not occur in the text unless the literal gets a delimiter of its own. The
    // text goes through a stream, not a format string, so a percent sign as in "95%" needs no
    // doubling.
    std::cout << R"(jackline-sim: the game's screens, taps and timers on the headless host.

USAGE
  jackline-sim play --matches N --seed S [--mode standard|random|level|tutorial] [--level N]
                    [--players 2|3] [--difficulty easy|medium|hard] [--opponent classic|expert]
                    [--human bot|expert] [--random-mode]
                    [--dt SECONDS] [--check] [--json] [--data-dir DIR [--match-save]]
                    [--record FILE] [--hash]
  jackline-sim balance --matches N [--seed S] [--mode standard|random] [--dt SECONDS]
                       [--opponent classic|expert] [--human bot|expert] [--engine]
                       [--out FILE]
  jackline-sim script FILE [--data-dir DIR [--match-save]] [--check] [--record FILE] [--hash]
  jackline-sim replay FILE [--check] [--record FILE] [--hash]
  jackline-sim monkey --frames N --seed S [--data-dir DIR [--match-save]] [--record FILE]
                      [--hash]
  jackline-sim --help

COMMANDS
  play     Plays N whole matches of "MainGame". Each match starts at "MainMenu": the bot
           closes what shows there the way a person does (the welcome with "ssNext", the
           rate-us prompt with "rateLater", a daily reward with "claim", the level and store
           prompts by tapping them), taps "singlePlayer", then "player1" (2 players) or
           "player2" (3 players), then the difficulty, so the menu writes
           "Seq Singledifficulty", "Seq Singleopponent" and "Seq Random" = "N". The player of
           these matches has finished the tutorial: "Seq Demo" = "Yes" is stored first. With
           --mode random (or --random-mode) it chooses the players the same way, closes the
           group with "backButton", stores a player name "SIM" when none is saved and taps
           "multiPlayer": "RandomPlayer" finds the opponent and stores it, and its countdown
           opens "MainGame". A balance below 500 coins shows the out-of-coins panel; the bot
           taps "getCoins" every 0.5 s until the ad has paid. The balance carries over from
           match to match, as it does for a player. Match k is seeded with S + k - 1, so
           `play --matches 1 --seed S+k-1` plays it again alone. The human side is a bot that
           acts through taps only: it taps a hand card, waits a few frames, taps one of the
           highlighted cells (preferring cells that extend its own lines), exchanges dead
           cards, plays a two-eyed Jack to complete a line and a one-eyed Jack against a line
           of four, and on about one move in seventeen first taps a cell that is refused.
           A match ends when the winner is decided or the game-over panel shows; 5 s of game
           time more are run (the board clearing). A match not over after 3600 s of game
           time is reported as "stalled" (a failure with --check).
           Prints one line per match:
             match K seed S result won|wonlost|lost|draw|stalled winner W seq P1 P2 P3
             turns T frames F
           With --mode tutorial it plays whole tutorials of "DemoMainGame" instead: it writes
           "Seq Singleopponent", "Seq Singledifficulty" and "Seq Random" = "N" (the tutorial
           plays one opponent at "medium" whatever they hold), taps "tutoPlay" and then
           follows the pointers only: the hand slot a shown pointer stands over, then the
           ringed cell of a Jack or corner turn, or else the cell under the bouncing arrow.
           A turn whose pointers lead nowhere, or whose move is refused, is "stalled".
           then the summary: wins, losses and draws per side, mean turns, matches per
           second of wall time and CPU milliseconds per match. --json prints all of it as
           one JSON document instead.
           With --mode level it plays "LevelGame": before match k it writes
           "Seq Singleopponent" and "Seq Level" = (k - 1) mod 12 + 1 (or --level N); the
           opponents play "hard" whatever --difficulty says. The bot closes the goal popup
           ("LevelStart"); the match is over when the complete panel, the failure panel or
           an end panel shows (0.5 s more are run when the board is not being cleared), and
           the bot then leaves through that panel's control ("levelNextLevel",
           "levelPlayAgain", "wonReplay" or "replayButtonGO"). Lines read
             match K seed S level L result complete|failed|wonlost|draw|stalled ...
           and the summary counts the levels complete, failed and decided otherwise in
           place of the sides.
  balance  Plays N matches as play does (the bot against the computer, match k seeded with
           S + k - 1, S = 1 by default) for 2 and 3 players at easy, medium and hard and
           against the expert (the setting "expert": the menu's "expert", dealt the cards of
           "hard"), each setting on a fresh store; --opponent classic keeps the three
           difficulties only, --opponent expert the expert's settings only. It writes one JSON document to --out FILE (default
           standard output): per setting the bot's wins, the computer's wins and the draws
           with their rates and 95% Wilson intervals, the wins and sequences per match of
           every side, and the match length in turns (mean, min, quartiles, max). Each
           setting's run time goes to standard error. tools/balance-chart draws the JSON.
           Exit status 1 when a match did not end. With --engine the same settings are
           played on the rules alone: the bot's choices and the computer's become moves of
           the match's one step, without screens or frames, so that 100,000 matches take
           seconds (standard mode only; the document says "engine": true). With
           --human expert the expert plays the human's side in place of the bot, on both
           paths (the document says "human": "expert").
  script   Runs a scenario script (below). Exit status 0 when every expect held; 1 at the
           first failed expect (the line number, the expected and the actual line are
           printed); 2 for a malformed script (the line and what is wrong). Every line is
           checked before the first one runs.
  replay   Replays a record made with --record into a fresh in-memory store and checks that
           the game opened the same screens at the same frames. Exit status 0 when it
           replayed, 1 when it diverged, 2 for a malformed record.
  monkey   Starts at "MainMenu" (or at "MainGame" when the build has no main menu, after
           writing a random player count, difficulty and mode) and on about one frame in
           six taps one of: an object name of the current scene, a board cell, a hand
           slot, one of the menu's controls, a quit, exit or replay control, or a name that
           exists nowhere; on about one frame in 60 it types a name into the profile's
           name field where it shows (and taps "save" after every other one); on about one
           frame in 900 it presses the back key. It follows the screens those taps open;
           when the game quits (the back key on the menu) it starts it again at the start
           screen, one start in three as for a new player (the tutorial not yet played),
           and when a finished match offers no way on for a minute of game time, or the
           tutorial has run for half a minute, it opens the start screen again. With
           --match-save the next run on the same folder meets what this one left (the
           continue panel, a coin match's loss). --check is always on.

OPTIONS
  --matches N        matches to play (play; balance: per setting)
  --seed S           the random source's seed (play and balance: of the first match)
  --players 2|3      the number of players, the human included (default 2)
  --difficulty D     easy, medium or hard (default medium)
  --opponent O       classic (default) or expert: play taps the menu's "expert" in place of
                     the difficulty, so the computers receive the cards of "hard" and choose
                     their moves by search (standard matches only); balance: only the
                     classic computer's settings, or only the expert's
  --human H          bot (default) or expert: the human's side is played by the expert's
                     search, from what the screen shows (the board, the counts, the five
                     cards in the slots), and its choice is carried out with the bot's taps;
                     its deals come from a source of its own, seeded from the match's seed
                     (play and balance; not the tutorial)
  --mode M           what play plays: standard (the main menu's match, the default), random
                     (through opponent matching "RandomPlayer"), level ("LevelGame") or
                     tutorial ("DemoMainGame")
  --level N          the level mode's level, 1 to 13 (default: cycle through 1 to 12)
  --random-mode      the same as --mode random
  --dt SECONDS       the frame time (default 1/60)
  --frames N         frames to run (monkey)
  --check            after every frame check: no catalogue index sits in two hand slots;
                     a board cell is "Y" exactly when its owner is ""; an "S" cell never
                     changes; the sequence counts never decrease; the coin balance is never
                     below 0; no timer's remaining time is NaN. Counts and "S" cells start
                     afresh whenever a screen opens. A violation prints
                       check failed: seed S frame F screen ID: WHAT
                     and exits 1. An exception or a crash signal prints the seed and the
                     frame and exits 1 as well, with or without --check.
  --json             play's report as one JSON document
  --out FILE         where balance writes its JSON (default standard output)
  --engine           balance: play the matches on the rules alone (no screens, no frames)
  --data-dir DIR     keep the settings store in DIR/settings.json instead of memory; refused
                     (status 2) while the game or another tool holds that folder
  --match-save       with --data-dir: keep the unfinished match in DIR/match.json as the game
                     does (a coin match's loss at its start, a standard or level match at
                     every turn change); opening MainMenu settles what the last run left
                     there (the continue panel, the loss of a coin match closed in the middle)
  --record FILE      write the input log to FILE (format below)
  --hash             print "hash HEX" over the final state at the end (below)

SCRIPT LANGUAGE
  One command a line; '#' starts a comment; words are separated by blanks; a key or a text
  with blanks is written in double quotes (inside them \" is a quote, \\ a backslash, \n a
  newline, \r a return, \t a tab and \xHH any other control character, so every record and
  every print answer stays on one line).
  Board cells are catalogue indices 0 to 107 in setup and queries, and their control names
  (the idNo, 12 * row + column) in tap.
    seed N                     seeds the random source (before open)
    random V1 V2 ...           the next draws return these values in order, then the seeded
                               source goes on
    store int "KEY" N          writes the settings store
    store text "KEY" "VALUE"
    open SCREEN                opens a screen by identifier (created and start run)
    frames N [DT]              runs N frames of DT seconds (default 1/60)
    wait SECONDS               runs frames of 1/60 s until that much game time has passed
    tap NAME                   taps the active control with that name; nothing happens if
                               none is active
    type NAME "TEXT"           types TEXT at the end of the shown text field NAME as a person
                               would: characters its content type refuses are dropped (a
                               letters-and-digits field takes no blanks or accents) and typing
                               stops at its character limit; nothing happens if none is shown
    chip INDEX OWNER [R|S]     setup: the record gets that owner and status (default R) and
                               its chip object appears
    free INDEX                 setup: the record goes back to "Y" with owner "", its chip goes
    hand PLAYER I1 I2 I3 I4 I5 setup: the player's five slots get these indices (555 empty);
                               an index held by another slot is first taken out of it; for
                               player1 card1..card5 show those cards (hidden where empty)
    turn PLAYER                setup: the turn passes to PLAYER as a turn change does
    key back                   the device's back key is down for the next frame (on the
                               main menu it quits the game)
    now "YYYY-MM-DD HH:MM:SS"  sets the calendar's local time (headless only)
    advance HOURS              moves the calendar's time on by HOURS (fractions allowed,
                               rounded to the second; negative moves it back)
    ad OUTCOME                 how the scripted ad service answers from then on: loaded
                               (loads succeed), rewarded (loads succeed, shows are watched to
                               the end), skipped (shows end skipped), failed (loads and shows
                               fail); the default is rewarded
    ads OUTCOME                the scripted ad service from then on, as the window's --ads:
                               fill (all succeed), nofill (loads fail), fail-init
                               (initialisation fails), fail-show (shows fail), skip (shows
                               end skipped); ad is the older form of the same
    net on|off                 the device's network becomes reachable or unreachable
    device NAME                the development preview of a device: iPhoneX, iPhoneXsMax,
                               Pixel3XL_LSL, Pixel3XL_LSR (its screen and simulated safe
                               area for the screens opened after), or None
    model "TEXT"               the device's model name ("iPad Pro" takes the tablet rule)
    print Q                    prints the answer line of query Q
    expect Q ANSWER            fails unless the answer line of Q is exactly "Q ANSWER"
  Queries and their answer lines:
    cell I          cell 24 R player2          a free cell: cell 24 Y -
    hand PLAYER     hand player2 5 16 27 555 49    (absent: no such slots)
    seq             seq 1 0 0                  (seqP1 seqP2 seqP3)
    winner          winner NA
    turn            turn player1
    screen          screen MainGame
                    (MainMenu, Store, Profile and LevelSelection open as well as the
                    match)
    quits           quits 1                    (the game's requests to quit so far)
    object NAME     object p2Text active=0 image=- text="Guest123"
                    (image: the asset path, - for none; text always quoted; active: shown
                    in the hierarchy; the shown object of that name first, else the first
                    one made; "object NAME absent" when there is none; a panel fitted
                    to the safe area adds anchors=X0,Y0,X1,Y1, its lower-left and
                    upper-right corners as fractions of the screen)
    store "KEY"     store "Seq Playercoins" 1300 / store "Seq Random" "Y" /
                    store "Seq Level" absent
    field NAME      field usedCards 12: a field of the current screen's controller by its
                    name in the code (numbers decimal, booleans 0 or 1, texts bare, an empty
                    text as ""; "absent" for a name no component knows); on the main menu
                    among others iosRatingCounter, realRate, opponentCount, rday,
                    collectDay, collectDailyRewards (or collectRewards), collectCoins,
                    maskDouble, pcoins, level, currentAvatar, pname, sound,
                    settingSliderOut, and loaded and rewarded of the double-up ad; the
                    store selectedChip, clickedChip, pcoins, level, sound; the profile
                    currentAvatar, pname, sound; level selection level, pcoins, stars, sound;
                    the ads interstitalStatus, loaded, rewarded, showingAnim,
                    bannerDestroyed; the connection watch adsInit, intTimeRemaining
  Without a match on the screen, seq, winner and turn answer "-".

RECORD FORMAT (version 1)
  A text file. First line: "jackline-sim-record 1"; '#' lines are comments. Every other line
  is the host's frame count when the input was given, then the input:
    F seed N                 F random V1 V2 ...
    F store int "KEY" N      F store text "KEY" "VALUE"   (a session on a data folder first
                                                           records what the store held)
    F open SCREEN            a screen opened by the tool
    F frames N DT            N frames of DT seconds (9 significant digits: the same float)
    F tap NAME               a tap
    F type NAME "TEXT"       text typed into a text field
    F chip I OWNER S | F free I | F hand PLAYER I1..I5 | F turn PLAYER     test setup
    F key back               the back key, down for the next frame
    F now "YYYY-MM-DD HH:MM:SS"   the calendar's time (advance is recorded as the time reached)
    F ad OUTCOME             loaded, rewarded, skipped or failed from then on
    F ads OUTCOME            fill, nofill, fail-init, fail-show or skip from then on
    F net on|off             the device's network was switched
    F device NAME            the simulated device     F model "TEXT"   the model name
    F screen SCREEN          a screen the game opened by itself (checked on replay)
    F end                    the end of the session
  A record cut short (no end line) is refused as malformed.

HASH
  "hash " and 16 hex digits: FNV-1a 64 (offset basis cbf29ce484222325, prime 100000001b3)
  over this text, one item a line:
    card I STATUS OWNER          every record of the screen's catalogue (OWNER - when none;
                                 no lines on a screen without one)
    hands S0 S1 ...              the match's hand slots ("hands -" without a match)
    seq P1 P2 P3                 the sequence counts ("seq -" without a match)
    screen ID                    the current screen
    int "KEY" N | text "KEY" "VALUE"   every stored value, keys in byte order

EXIT STATUS
  0 success; 1 a failed expect, a violated check, a stalled match with --check, a diverged
  replay, an exception or a crash; 2 bad usage, a malformed script or record.
)";
}

}  // namespace jl::sim
