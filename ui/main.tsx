import '@/kit/styles/index.css';
import { createRoot } from 'react-dom/client';

const root = document.getElementById('root');
if (root) createRoot(root).render(<h1 className="p-4 font-semibold">Zub Zido</h1>);
