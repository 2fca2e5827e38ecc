export type ContentPart =
  { type: 'text'; text: string } | { type: 'image_url'; image_url: { url: string } };

export interface ToolCall {
  id: string;
  type: 'function';
  /** `arguments` is JSON text as the model wrote it, so it may not parse. */
  function: { name: string; arguments: string };
}

/** One message in the service's own form. */
export interface ModelMessage {
  role: 'system' | 'user' | 'assistant' | 'tool';
  content: string | ContentPart[] | null;
  tool_calls?: ToolCall[];
  tool_call_id?: string;
  /** The tool that a tool message answers for. */
  name?: string;
}

export interface ModelTool {
  type: 'function';
  /** `parameters` is a JSON Schema. */
  function: { name: string; description: string; parameters: object };
}

// The host refuses a request with any member beyond those declared here.

interface ModelReq {
  model: string;
  messages: ModelMessage[];
  temperature?: number;
  max_tokens?: number;
  mode?: string;
  effort?: string;
}

export interface ChatReq extends ModelReq {
  /** Names the events `chat-<id>` and `chat-<id>-think`. */
  stream_id: string;
}

export interface TurnReq extends ChatReq {
  tools?: ModelTool[];
}

export interface CompleteReq extends ModelReq {
  tools?: ModelTool[];
}

export interface AgentReq {
  /** Names the event `agent-<id>`. */
  stream_id: string;
  model: string;
  messages: ModelMessage[];
  chat_id?: string | null;
}

export interface ChatTurnResult {
  content: string;
  tool_calls: ToolCall[];
  /** The model that answered, after image routing. */
  zub_model: string;
}

/** The service's message as it came, so any member may be missing. */
export interface CompletionMessage {
  role?: string;
  content?: string | null;
  tool_calls?: ToolCall[] | null;
  zub_model?: string;
}

export interface AgentRunResult {
  /** -1 after the time limit. */
  code: number;
  out: string;
}
