import { WorkspaceStore } from '@/state/workspace_store';

export function show_view(view: string): void {
  WorkspaceStore.setState({ view });
}

export function focus_chat(): void {
  document.getElementById('chat-input')?.focus();
}
