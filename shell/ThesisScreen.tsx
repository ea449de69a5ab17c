import { ChapterPane } from "./ChapterPane";
import { PanelArea } from "./Panels";
import { Sidebar } from "./Sidebar";

export function ThesisScreen() {
  return (
    <div className="thesis-screen">
      <Sidebar />
      <ChapterPane />
      <PanelArea />
    </div>
  );
}
