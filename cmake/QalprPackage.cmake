# The Debian package of what the install rules install:
#   cpack -G DEB --config build/release/CPackConfig.cmake -B build/package
set(CPACK_PACKAGE_NAME qalpr)
set(CPACK_PACKAGE_VENDOR "qalpr")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Payroll module of a job-cost accounting suite for construction contractors")
# The extended description, lines of fewer than 80 characters; the summary is its first line.
set(CPACK_PACKAGE_DESCRIPTION "The payroll module of a job-cost accounting suite for construction
contractors: payroll set-up and tax tables, employees, time entry in batches,
posting, paycheck runs with checks, stubs and vouchers as PDF, e-mail, and the
payroll reports and government filings of a US and Canadian contractor, with
its host program and e-mail client.")
set(CPACK_PACKAGE_CONTACT "qalpr maintainers <maintainers@qalpr.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link, as dpkg-shlibdeps finds them, and the fonts the printed pages
# are drawn in; the demo's SMTP test server and the F7 spell check want the packages recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3, python3-aiosmtpd, hunspell-en-us")
# Debug symbols stay in the build tree; the package carries the stripped programs and module.
set(CPACK_STRIP_FILES ON)
# The module lives in a folder of its own that only the host loads: nothing for ldconfig.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/drop_ldconfig.cmake)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_GENERATOR DEB)

# The package's documents as Debian keeps them (a native package): copyright, the compressed
# changelog, the README, the script language and example scripts for the host's call.
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${PROJECT_BINARY_DIR}/packaging/changelog @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.gz
                   COMMAND gzip -9n -c ${PROJECT_BINARY_DIR}/packaging/changelog >
                           ${PROJECT_BINARY_DIR}/packaging/changelog.gz
                   DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog)
add_custom_target(qalpr_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.gz
              ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/docs/host-scripts.md
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/qalpr)
install(FILES ${PROJECT_SOURCE_DIR}/host/tests/post_demo_batch.script
              ${PROJECT_SOURCE_DIR}/host/tests/select_check_format.script
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/qalpr/examples)
include(CPack)
