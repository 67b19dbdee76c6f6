# The Debian package (scripts/package): the program under /usr/lib/quorrin, where it finds
# Quorrin.ini and the overlay images beside itself through links into /etc/quorrin, the command
# /usr/bin/quorrin, the image tool's font mapping, an example configuration, and the systemd
# units that run one partner each night in console mode.
include(GNUInstallDirs)

set(link_dir ${CMAKE_BINARY_DIR}/package-links)
file(MAKE_DIRECTORY ${link_dir}/bin ${link_dir}/lib)
file(CREATE_LINK ../lib/quorrin/quorrin ${link_dir}/bin/quorrin SYMBOLIC)
set(program_folder_links)
foreach(name Quorrin.ini tz.png remise.png)
  file(CREATE_LINK /etc/quorrin/${name} ${link_dir}/lib/${name} SYMBOLIC)
  list(APPEND program_folder_links ${link_dir}/lib/${name})
endforeach()

install(TARGETS quorrin RUNTIME DESTINATION lib/quorrin)
install(FILES ${link_dir}/bin/quorrin DESTINATION bin)
install(FILES ${program_folder_links} DESTINATION lib/quorrin)
install(FILES packaging/quorrin.env DESTINATION /etc/quorrin)
install(FILES packaging/quorrin@.service packaging/quorrin@.timer DESTINATION /lib/systemd/system)
install(FILES packaging/Quorrin.ini.example README.md DESTINATION share/doc/quorrin)
if(EXISTS ${PROJECT_SOURCE_DIR}/src/photos/type.xml)
  install(FILES src/photos/type.xml DESTINATION share/quorrin)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorrin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quorrin developers <quorrin@example.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Used-vehicle advert export to the dealer group's partners")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "imagemagick, fonts-dejavu-core, adduser")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/postinst)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
