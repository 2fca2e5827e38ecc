#include "mcp/client.h"

#include <algorithm>

#include "mcp/tool_result.h"

namespace zub {
namespace {

Failure not_connected(const std::string& id) {
  return fail("MCP server `{}` is not connected", id);
}

std::optional<Path> first_root(const WorkspaceRoots& roots) {
  const auto folders = roots.folders.lock();
  if (folders->empty()) return std::nullopt;
  return folders->front();
}

Result<std::shared_ptr<McpServer>> find_mcp_server(const McpState& state, const std::string& id) {
  const auto table = state.servers.lock();
  const auto found = table->connected.find(id);
  if (found == table->connected.end()) return not_connected(id);
  return found->second;
}

/// Ends the servers that are starting under `id`: all of them, or those that came before `newest`.
void abandon_starts(McpState::Table& table, const std::string& id, const McpServer* newest) {
  auto [start, end] = table.starting.equal_range(id);
  while (start != end && start->second.get() != newest) {
    start->second->stop();
    start = table.starting.erase(start);
  }
}

}  // namespace

Result<Json> mcp_connect(McpState& state, const WorkspaceRoots& roots, const std::string& id,
                         const std::string& command, const std::vector<std::string>& args,
                         const McpOptions& options) {
  const auto server =
      McpServer::start({.program = command, .args = args, .working_dir = first_root(roots)});
  if (!server) return fail(server.error());

  state.servers.lock()->starting.emplace(id, *server);
  auto init_result = (*server)->initialize(options.connect_limit);

  auto table = state.servers.lock();
  const auto own = std::find_if(table->starting.begin(), table->starting.end(),
                                [&](const auto& start) { return start.second == *server; });
  if (own == table->starting.end()) return not_connected(id);

  if (init_result) {
    // An older start that answered later would otherwise replace this one.
    abandon_starts(*table, id, server->get());
    table->connected.insert_or_assign(id, *server);
  }
  table->starting.erase(own);
  return init_result;
}

Result<Json> mcp_list_tools(const McpState& state, const std::string& id,
                            const McpOptions& options) {
  const auto server = find_mcp_server(state, id);
  if (!server) return fail(server.error());

  auto result = (*server)->request("tools/list", Json::object(), options.list_limit);
  if (!result) return result;
  return Result<Json>(tl::in_place,
                      result->contains("tools") ? member(*result, "tools") : Json::array());
}

Result<std::string> mcp_call_tool(const McpState& state, const std::string& id,
                                  const std::string& name, Json arguments,
                                  const McpOptions& options) {
  const auto server = find_mcp_server(state, id);
  if (!server) return fail(server.error());

  const auto result = (*server)->request(
      "tools/call", {{"arguments", std::move(arguments)}, {"name", name}}, options.call_limit);
  if (!result) return fail(result.error());
  return tool_result_text(*result);
}

void mcp_disconnect(McpState& state, const std::string& id) {
  auto table = state.servers.lock();
  abandon_starts(*table, id, nullptr);
  table->connected.erase(id);
}

std::map<std::string, bool> mcp_status(const McpState& state) {
  std::map<std::string, bool> status;
  const auto table = state.servers.lock();
  for (const auto& [id, server] : table->connected) status[id] = server->is_running();
  return status;
}

}  // namespace zub
