import { WidgetHost } from './WidgetHost';
import { WidgetLayoutEditor } from './WidgetLayoutEditor';

export function WidgetsPanel() {
  return (
    <div className="flex flex-col gap-3 overflow-y-auto p-3">
      <WidgetHost surface="sidebar" />
      <WidgetLayoutEditor surface="sidebar" />
    </div>
  );
}
