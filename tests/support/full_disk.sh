# Usage: full_disk.sh FOLDER PROGRAM [ARGUMENTS...]
# Runs PROGRAM with a tiny filesystem mounted on FOLDER and filled to the last byte, so that
# writing there fails with "No space left on device". Started inside a mount namespace of its
# own (unshare -rm), the mount lives and dies with the program and no one else sees it.
set -e
folder=$1
shift
mount -t tmpfs -o size=16k tmpfs "$folder"
cat /dev/zero > "$folder/filler" 2>/dev/null || true
exec "$@"
