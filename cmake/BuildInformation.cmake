# Writes the table that says what this build is. Run with -P, given OUTPUT, NAME, VERSION, VERSION_CODE and DEVELOPMENT.
# The time honours SOURCE_DATE_EPOCH, for a build that is to come out the same each time.
string(TIMESTAMP time "%Y-%m-%dT%H:%M:%SZ" UTC)
file(WRITE "${OUTPUT}" "# Written by the build.
BuildName: ${NAME}
BuildTime: \"${time}\"
EnableDevelopmentBuild: ${DEVELOPMENT}
EnableObb: true
Version: \"${VERSION}\"
BundleVersionCode: ${VERSION_CODE}
")
