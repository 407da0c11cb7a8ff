# The content loader under libFuzzer: the fuzz preset's only target, built by clang
# with the address and undefined-behaviour sanitizers (scripts/fuzz-content runs it).
# The loader's kind table holds each kind's build beside its check, so the target needs
# the track objects and the engine parts they use, and nothing of the screens, the menu,
# drawing or the window: only these files are compiled, so the build stays short. When
# its link misses a symbol, add the file that defines it here.

set(CONTENT_FUZZ_SOURCES tests/reliability/content_fuzz_target.cpp)
function(content_fuzz_files folder)
  foreach(name ${ARGN})
    list(APPEND CONTENT_FUZZ_SOURCES src/${folder}/${name}.cpp)
  endforeach()
  set(CONTENT_FUZZ_SOURCES ${CONTENT_FUZZ_SOURCES} PARENT_SCOPE)
endfunction()

content_fuzz_files(platform/core assert component game_object log math random recycled_memory world)
content_fuzz_files(platform/content content_files content_node)
content_fuzz_files(platform/physics box_collider collider collider_2d physics pose rigidbody shape shape_2d
  sphere_collider sweep trigger_pairs)
content_fuzz_files(platform/tween ease property_lane tween_animation tween_lane tweens)
content_fuzz_files(platform/audio sound_source)
content_fuzz_files(platform/render animator particle_effect)
content_fuzz_files(platform/ui image)
content_fuzz_files(hubs global_event_system gun_ladder mission player_pref_manager sound_manager)
content_fuzz_files(services tuning)
content_fuzz_files(rig bullet bullet_pooler chase_camera gun_stats gun_stats_file gun_table object_pool particle_pooler
  run_cycle shooting_mechanic spline_move take_feedback)
content_fuzz_files(menu gift_boxes_file)
content_fuzz_files(track add_cash add_diamond add_guns_gate bamboo bomb bonus_gate bullet_gate_spawner burst_apart
  change_player_speed fill_gauge final_trigger finish_point gate gate_spawner gift hit_popups number_format obstacle
  paired_gates pickup scale_pulse side_path_animation spawn_marker spin target_gate tower tower_camera track_cues
  track_rules tree zombie)
content_fuzz_files(scenes/prefabs finish_point_kind gate_icons gate_kinds gun_table layout_playability level_kinds
  level_layout pickup_kinds speed_zone_kind target_kinds track_shapes track_trigger_kinds)

add_executable(trackfire_content_fuzz ${CONTENT_FUZZ_SOURCES})
trackfire_precompile(trackfire_content_fuzz)
target_include_directories(trackfire_content_fuzz PRIVATE src)
# Without the vptr check, whose type records would reach into the whole game.
target_compile_options(trackfire_content_fuzz PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize=vptr
  -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
target_link_options(trackfire_content_fuzz PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(trackfire_content_fuzz PRIVATE ${PLATFORM_LIBRARIES})
