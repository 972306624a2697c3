#pragma once

#include <sys/stat.h>
#include <sys/types.h>

namespace kestro {

/// Whether a symbolic link may be followed, by the rule the kernel keeps for opening one: in a folder that is sticky
/// and writable by all, such as /tmp, only a link of the follower's own or of the folder's owner is followed, so that
/// nobody can aim another user's write at a file of their choice.
constexpr bool may_follow_link(mode_t folder_mode, uid_t folder_owner, uid_t link_owner, uid_t follower) {
    const bool shared = (folder_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || link_owner == follower || link_owner == folder_owner;
}

}  // namespace kestro
