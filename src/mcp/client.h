#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/guarded.h"
#include "mcp/server.h"
#include "workspace/fsguard.h"

namespace zub {

/// The tool servers, by the ids that the page chose for them.
struct McpState {
  struct Table {
    /// A server that has died stays here until it is disconnected or replaced.
    std::map<std::string, std::shared_ptr<McpServer>> connected;
    /// Those still in their handshake, the oldest first.
    std::multimap<std::string, std::shared_ptr<McpServer>> starting;
  };

  Guarded<Table> servers;
};

struct McpOptions {
  Duration connect_limit = 20s;
  Duration list_limit = 30s;
  Duration call_limit = 120s;
};

/// Starts a server in the open workspace and gives its answer to "initialize". An older server of
/// that id serves until the new one has answered, and stays if it does not.
Result<Json> mcp_connect(McpState& state, const WorkspaceRoots& roots, const std::string& id,
                         const std::string& command, const std::vector<std::string>& args,
                         const McpOptions& options = {});

Result<Json> mcp_list_tools(const McpState& state, const std::string& id,
                            const McpOptions& options = {});

/// A tool's own error is a text for the model, not a failure.
Result<std::string> mcp_call_tool(const McpState& state, const std::string& id,
                                  const std::string& name, Json arguments,
                                  const McpOptions& options = {});

/// A server that is still starting ends at once; one with calls under way, when they are over.
void mcp_disconnect(McpState& state, const std::string& id);

/// Whether each connected server still runs.
std::map<std::string, bool> mcp_status(const McpState& state);

}  // namespace zub
