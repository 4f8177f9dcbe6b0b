// stdout.h
#ifndef STDOUT_H
#define STDOUT_H


#endif // STDOUT_H

