import { WorkspaceStore } from '@/state/workspace_store';

export function show_view(view: string): void {
  WorkspaceStore.setState({ view });
}
