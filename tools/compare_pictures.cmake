# Runs a generator into a fresh directory and compares its files with the tree's.
#   -DGENERATOR=program -DDATA_DIR=dir -DWORK_DIR=dir -DFILES=names [-DSUBDIRS=folders to make]
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(folder ${SUBDIRS})
  file(MAKE_DIRECTORY ${WORK_DIR}/${folder})
endforeach()
execute_process(COMMAND ${GENERATOR} ${WORK_DIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the generator failed: ${result}")
endif()
foreach(name ${FILES})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${name} ${DATA_DIR}/${name}
                  RESULT_VARIABLE different)
  if(NOT different EQUAL 0)
    message(FATAL_ERROR "${name} differs from ${DATA_DIR}/${name}: run script/pictures")
  endif()
endforeach()
