import { FolderPlus } from 'lucide-react';
import { Button } from '@/kit/Button';
import { IconButton } from '@/kit/IconButton';
import { PanelHeader } from '@/kit/PanelHeader';
import { open_folder } from '@/state/projects';
import { use_translate } from '@/state/translate';
import { WorkspaceStore } from '@/state/workspace_store';
import { WorkspaceTree } from './WorkspaceTree';

export function ExplorerPanel() {
  const t = use_translate();
  const workspace = WorkspaceStore((state) => state.workspace);

  return (
    <>
      <PanelHeader
        right={
          <IconButton title={t('openFolder')} onClick={open_folder}>
            <FolderPlus size={14} />
          </IconButton>
        }
      >
        {t('explorer')}
      </PanelHeader>

      {workspace ? (
        <WorkspaceTree workspace={workspace} />
      ) : (
        <Button onClick={open_folder} className="mx-3">
          {t('openFolder')}
        </Button>
      )}
    </>
  );
}
