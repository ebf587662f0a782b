# Plays the balance settings twice, through the screens and on the rules alone, and checks
# that the engine's rates of the bot's wins, the computer's wins and the draws fall inside the
# full path's 95% intervals, setting by setting, for the classic computer. The expert is slow
# to play many matches of, so a few matches with the expert on every side (the human's too)
# must come out the same on both paths, as the same seeds play the very same matches.
#   cmake -DSIM=... -DWORK=... -DMATCHES=N -DSEED=S -DEXPERT_MATCHES=M -P EngineAgreement.cmake
file(MAKE_DIRECTORY ${WORK})
function(play_both name matches)
  foreach(runner full engine)
    set(flags)
    if(runner STREQUAL "engine")
      set(flags --engine)
    endif()
    execute_process(COMMAND ${SIM} balance --matches ${matches} --seed ${SEED} ${flags} ${ARGN}
                            --out ${WORK}/${name}_${runner}.json
                    RESULT_VARIABLE status ERROR_VARIABLE log)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "balance ${ARGN} (${runner}) exited with ${status}:\n${log}")
    endif()
    file(READ ${WORK}/${name}_${runner}.json document)
    set(${name}_${runner} "${document}" PARENT_SCOPE)
  endforeach()
endfunction()

play_both(expert ${EXPERT_MATCHES} --opponent expert --human expert)
string(JSON expertFull GET "${expert_full}" settings)
string(JSON expertEngine GET "${expert_engine}" settings)
string(JSON expertCount LENGTH "${expert_full}" settings)
if(NOT expertCount EQUAL 2)
  message(FATAL_ERROR "--opponent expert played ${expertCount} settings, not 2")
endif()
if(NOT expertFull STREQUAL expertEngine)
  message(FATAL_ERROR "the expert's matches differ between the paths:\nfull ${expertFull}\n"
                      "engine ${expertEngine}")
endif()
message(STATUS "the expert's ${EXPERT_MATCHES} matches a setting agree")

play_both(classic ${MATCHES} --opponent classic)
set(full "${classic_full}")
set(engine "${classic_engine}")

string(JSON engineFlag GET "${engine}" balance engine)
if(NOT engineFlag)
  message(FATAL_ERROR "the engine's document does not say it was played on the rules alone")
endif()
string(JSON count LENGTH "${full}" settings)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON players GET "${full}" settings ${i} players)
  string(JSON difficulty GET "${full}" settings ${i} difficulty)
  string(JSON enginePlayers GET "${engine}" settings ${i} players)
  string(JSON engineDifficulty GET "${engine}" settings ${i} difficulty)
  if(NOT "${players} ${difficulty}" STREQUAL "${enginePlayers} ${engineDifficulty}")
    message(FATAL_ERROR "setting ${i}: ${players} ${difficulty} against "
                        "${enginePlayers} ${engineDifficulty}")
  endif()
  string(JSON stalled GET "${engine}" settings ${i} stalled)
  if(NOT stalled EQUAL 0)
    message(FATAL_ERROR "${players} players ${difficulty}: ${stalled} engine match(es) stalled")
  endif()
  foreach(part human opponents draws)
    string(JSON low GET "${full}" settings ${i} ${part} low)
    string(JSON high GET "${full}" settings ${i} ${part} high)
    string(JSON rate GET "${engine}" settings ${i} ${part} rate)
    string(JSON fullRate GET "${full}" settings ${i} ${part} rate)
    if(rate LESS low OR rate GREATER high)
      message(FATAL_ERROR "${players} players ${difficulty} ${part}: the engine's rate ${rate} "
                          "lies outside the full path's interval ${low} .. ${high} "
                          "(its rate ${fullRate})")
    endif()
    message(STATUS "${players} players ${difficulty} ${part}: engine ${rate}, "
                   "full ${fullRate} in ${low} .. ${high}")
  endforeach()
endforeach()
