# The Debian package of what the install rules install: cpack -G DEB in a build folder.
set(CPACK_PACKAGE_NAME qalpr)
set(CPACK_PACKAGE_VENDOR "qalpr")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Payroll module of a job-cost accounting suite for construction contractors")
set(CPACK_PACKAGE_CONTACT "qalpr maintainers <maintainers@qalpr.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the programs link, as dpkg-shlibdeps finds them, and the fonts the printed pages
# are drawn in; the demo's SMTP test server and the F7 spell check want the packages recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3, python3-aiosmtpd, hunspell-en-us")
set(CPACK_GENERATOR DEB)
include(CPack)
